#pragma once

#include "engine/core/Asset.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Reader;

/// A subtree outside every scene, never active, there to be cloned. Its content is the map of its root object:
/// `name`, `active`, `layer`, `position`, `rotation`, `scale`, `keep`, `children`, and a key for each behaviour,
/// which is its type's name, followed by "#2" and so on for further ones of that type.
class Template : public Asset {
 public:
  /// The keys of an object's map that are no behaviour.
  static constexpr std::string_view kObjectKeys[] = {"name",     "active", "layer", "position",
                                                     "rotation", "scale",  "keep",  "children"};

  static void Describe(Type<Template>& type);

  SceneObject& root() const { return *root_; }

  /// A reference to a template means its root, or a behaviour of the root, wherever one of those will do.
  Object* Select(const Filter& accepts) override;

 private:
  void Read(const Node& node, Reader& reader);

  std::unique_ptr<SceneObject> root_;
};

/// What `Scenes` loads: a template whose root's `children` become the roots of the scene.
class Scene final : public Asset {
 public:
  static void Describe(Type<Scene>& type);

  const SceneObject& root() const { return *root_; }

 private:
  void Read(const Node& node, Reader& reader);

  std::unique_ptr<SceneObject> root_;
};

}  // namespace engine
