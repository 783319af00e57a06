#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Engine;
class Scene;

/// A scene on its way in. It goes on by itself, held by anyone or not.
class SceneLoad {
 public:
  /// 0 at first, 0.9 once only the activation is left, 1 when done.
  float progress() const { return progress_; }
  /// True when the scene is in, or the load was abandoned or overtaken by a newer one.
  bool isDone() const { return !scene_; }
  void Abandon() { scene_.reset(); }

  /// While false, the load waits at 0.9.
  bool allowActivation = true;

 private:
  friend class Scenes;

  std::string name_;
  std::shared_ptr<Scene> scene_;
  float progress_ = 0;
};

/// Holds the one current scene and the objects kept across loads, and runs their behaviours.
class Scenes {
 public:
  explicit Scenes(Engine& engine);
  ~Scenes();

  /// The name that the current scene was loaded by; empty before the first.
  const std::string& name() const { return name_; }
  std::vector<SceneObject*> roots() const;
  /// True while the objects of a scene are copied from its asset, by which after-load hooks tell them from clones.
  bool isBuildingScene() const { return isBuildingScene_; }

  /// Every behaviour of a type in the current scene and among the kept objects.
  template <class T>
  std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> all = kept_->GetAllInChildren<T>(inactive);
    for (T* behaviour : current_->GetAllInChildren<T>(inactive)) all.push_back(behaviour);
    return all;
  }

  /// Replaces the current scene at the start of the next frame. False, with an error line, when it cannot start.
  bool Load(std::string_view name);
  /// The same, a frame later and open to being held. Null when it cannot start.
  std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
  /// Replaces the current scene before it returns. Only between frames, since it frees the old one.
  void Enter(std::string name, const Scene& scene);

  /// Passes the host's news on to the enabled behaviours.
  void NotifyPause(bool isPaused);
  void NotifyFocus(bool hasFocus);
  void NotifyQuit();

  Event<> onBeforeFirstScene;
  /// After the new scene's create and enable callbacks, before its start callbacks.
  Event<> onSceneLoaded;

 private:
  friend class Behaviour;
  friend class SceneObject;

  struct Destruction {
    Handle<Object> target;
    double time;
  };

  static std::unique_ptr<SceneObject> MakeRootHolder();
  void AdvanceLoad();
  std::unique_ptr<SceneObject> Build(const Scene& scene);
  void Update();
  void LateUpdate();
  void DestroyDue();
  void Clear(SceneObject& holder);
  template <class Action>
  void ForEachEnabled(Action action);

  std::string name_;
  std::unique_ptr<SceneObject> current_, kept_;
  std::shared_ptr<SceneLoad> load_;
  bool isBuildingScene_ = false;
  /// In the order they were enabled, with a gap for each disabled since the last update.
  std::vector<Behaviour*> enabled_;
  std::vector<Destruction> destructions_;
};

}  // namespace engine
