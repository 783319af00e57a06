#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Behaviour;
class Remap;

/// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// What an object keeps when it changes parents.
enum class Keep { WorldPose, LocalPose };

/// A node of a scene or template. Its parent owns it; hold it by `Handle`. Nothing is freed before the end of the
/// frame, so a plain pointer or reference stays good until then.
class SceneObject final : public Object {
  struct Dereference {
    auto& operator()(const auto& pointer) const { return *pointer; }
  };

 public:
  static void Describe(Type<SceneObject>& type);

  /// A new active object, last below `parent` or among the roots of the current scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  ~SceneObject() override;

  const std::string& name() const override { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  /// 0 to 31.
  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer & 31; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  /// Active with all its ancestors, in a scene. Never true in a template.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Runs the callbacks of the whole subtree before it returns.
  void SetActive(bool active);

  /// Null for a root.
  SceneObject* parent() const { return parent_ && !parent_->isRootHolder_ ? parent_ : nullptr; }
  /// Null makes it a root of the current scene.
  void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
  /// True for the object itself, too.
  bool IsWithin(const SceneObject& ancestor) const;
  int siblingIndex() const;
  /// Clamped to the siblings there are.
  void set_siblingIndex(int index);
  int childCount() const { return static_cast<int>(children_.size()); }
  SceneObject& child(int index) const { return *children_.at(index); }
  /// Do not add, move or reparent children while walking this.
  auto children() const { return children_ | std::views::transform(Dereference()); }
  /// The descendant at a path of direct children, like "Arm/Hand".
  SceneObject* Find(std::string_view path) const;

  /// Adds a behaviour, which is created and enabled at once on an active object. Needs "engine/core/Type.h".
  template <class T>
  T& Add();
  Behaviour& Add(const TypeInfo& type);
  auto behaviours() const { return behaviours_ | std::views::transform(Dereference()); }

  /// Searches for behaviours by base class or interface: on this object, in its subtree depth first, or upwards.
  /// Each includes the object itself, whether it is active or not.
  template <class T>
  T* Get() const {
    return First<T>(Reach::Self, Inactive::Include);
  }
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) const {
    return First<T>(Reach::Down, inactive);
  }
  template <class T>
  T* GetInParents(Inactive inactive = Inactive::Skip) const {
    return First<T>(Reach::Up, inactive);
  }
  template <class T>
  std::vector<T*> GetAll() const {
    return All<T>(Reach::Self, Inactive::Include);
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    return All<T>(Reach::Down, inactive);
  }
  template <class T>
  std::vector<T*> GetAllInParents(Inactive inactive = Inactive::Skip) const {
    return All<T>(Reach::Up, inactive);
  }
  Behaviour* Get(std::string_view typeName) const;

  /// Calls a described method on every MessageReceiver of the active subtree. No receiver is an error line.
  void Broadcast(std::string_view method, Object* argument = nullptr);

  /// Copies the subtree with its local pose and active flag, last below `parent` or among the scene's roots.
  /// References and wired listeners inside it move to the copy.
  SceneObject& Clone(SceneObject* parent = nullptr) const;
  /// The same, at a world pose that holds before any callback runs.
  SceneObject& Clone(const glm::vec3& position, const glm::quat& rotation, SceneObject* parent = nullptr) const;

  /// Disables, destroys and frees the subtree at the end of the frame, or of the one in which the scaled delay ends.
  void Destroy(float delaySeconds = 0);
  /// True from a `Destroy` without delay until the object is gone.
  bool isDoomed() const { return isDoomed_; }
  /// Makes it a root that survives scene loads and that `Scenes::roots` does not list.
  void KeepAcrossScenes();

  Object* Select(const Filter& accepts) override;

 private:
  friend class CloneBatch;
  friend class Behaviour;
  friend class HierarchyReader;
  friend class Scenes;

  enum class Reach { Self, Down, Up };
  /// Returns true to end the search.
  using Visitor = bool (*)(Behaviour& behaviour, void* result);

  explicit SceneObject(std::string name);

  template <class T>
  T* First(Reach reach, Inactive inactive) const {
    T* first = nullptr;
    const Visitor match = [](auto& behaviour, void* result) {
      return (*static_cast<T**>(result) = dynamic_cast<T*>(&behaviour)) != nullptr;
    };
    Search(reach, inactive, match, &first);
    return first;
  }

  template <class T>
  std::vector<T*> All(Reach reach, Inactive inactive) const {
    std::vector<T*> all;
    const Visitor collect = [](auto& behaviour, void* result) {
      if (T* match = dynamic_cast<T*>(&behaviour)) static_cast<std::vector<T*>*>(result)->push_back(match);
      return false;
    };
    Search(reach, inactive, collect, &all);
    return all;
  }

  bool Search(Reach reach, Inactive inactive, Visitor visit, void* result) const;

  Behaviour& Own(std::unique_ptr<Behaviour> behaviour);
  SceneObject& Own(std::unique_ptr<SceneObject> child);
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Release();
  static SceneObject& HolderFor(SceneObject* parent);

  void RefreshActivity();
  void MarkActivity(std::vector<Behaviour*>& changed);
  void NotifyChildrenChanged();

  std::unique_ptr<SceneObject> Copy() const;
  std::unique_ptr<SceneObject> CopyStructure(Remap& remap) const;

  void DestroyNow();
  void DestroyNow(Behaviour& behaviour);

  std::string name_;
  Transform transform_{*this};
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  /// Keeps alive the assets that this object's behaviours have handles to.
  std::shared_ptr<const void> pins_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isDoomed_ = false;
  bool isKept_ = false;
  /// The unseen parent of a scene's roots.
  bool isRootHolder_ = false;
};

template <class T>
const TypeInfo& TypeOf();

template <class T>
T& SceneObject::Add() {
  return static_cast<T&>(Add(TypeOf<T>()));
}

}  // namespace engine
