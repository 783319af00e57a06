#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A script on a scene object. Its fields and methods work from the moment it is loaded, active or not.
/// An error in a callback is logged and the frame goes on.
class Behaviour : public Object {
 public:
  using DescribedBase = Behaviour;
  static void Describe(Type<Behaviour>& type);

  /// Not yet available in the constructor.
  SceneObject& object() const { return *object_; }
  Transform& transform() const { return object_->transform(); }
  const std::string& name() const override { return object_->name(); }

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  /// True between `OnEnable` and `OnDisable`.
  bool isActiveAndEnabled() const { return updateIndex_ >= 0; }

  /// Clones the whole object and returns this behaviour's copy. `engine::Clone` does so without losing the type.
  Behaviour& CloneObject(SceneObject* parent) const;

  /// Removes this behaviour from its object at the end of the frame.
  void Destroy();

  /// Runs the task's first step now and the others once a frame, until the object is deactivated or the behaviour is
  /// destroyed. On an inactive object it logs an error and does nothing.
  TaskHandle StartTask(Task task);
  void StopTasks();
  /// Tasks that call after so many scaled seconds, once or over and over.
  TaskHandle CallLater(float seconds, std::function<void()> call);
  TaskHandle CallEvery(float firstSeconds, float intervalSeconds, std::function<void()> call);

 protected:
  /// Once, when the object first becomes active, even if the behaviour is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  /// Only after `OnCreate`.
  virtual void OnDestroy() {}

  /// These reach enabled behaviours only.
  virtual void OnAppPause(bool /*isPaused*/) {}
  virtual void OnAppFocus(bool /*hasFocus*/) {}
  virtual void OnAppQuit() {}
  /// The object or one of its ancestors has a new parent.
  virtual void OnParentChanged() {}
  /// A direct child was added, removed, moved among its siblings, activated or deactivated.
  virtual void OnChildrenChanged() {}

 private:
  friend class SceneObject;
  friend class Scenes;

  /// Runs the callbacks that bring this behaviour in line with its flags.
  void Reconcile();
  void End();
  void Run(void (Behaviour::*callback)());

  SceneObject* object_ = nullptr;
  int updateIndex_ = -1;
  bool enabled_ = true;
  bool isCreated_ = false;
  bool isStarted_ = false;
  bool isEnded_ = false;
  bool hasTasks_ = false;
};

/// Clones the object of a behaviour, as for a row or a card made from its template, and returns the behaviour's copy.
template <std::derived_from<Behaviour> T>
T& Clone(const T& behaviour, SceneObject* parent) {
  return static_cast<T&>(behaviour.CloneObject(parent));
}

}  // namespace engine
