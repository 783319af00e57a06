#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/ecs/Baker.h"

namespace engine {
class Reader;
}

namespace engine::ecs {

class World;

/// A linked group of entities, baked as it loads. Its content is the map of its root object: `name`, `active`,
/// `position`, `rotation`, `scale`, `switchedOff`, `children`, and a key for each component or authoring record.
class EntityTemplate final : public Asset {
 public:
  /// The keys of an object's map that are no component or authoring record.
  static constexpr std::string_view kObjectKeys[] = {"name",   "position", "rotation",   "scale",
                                                     "active", "children", "switchedOff"};

  static void Describe(Type<EntityTemplate>& type);

  /// Puts the group into a world, hidden, and returns its root for World::Instantiate.
  Entity CreateRoot(World& world) const;

  /// The root's component of that type as baked, or null: a figure of the template read outside any world.
  template <class T>
  const Stored<T>* FindInRoot() const {
    const ComponentBox* box = FindInRoot(ComponentTypeOf<T>());
    return box ? static_cast<const Stored<T>*>(box->value().value) : nullptr;
  }

 private:
  void Read(const Node& node, Reader& reader);
  const ComponentBox* FindInRoot(const ComponentType& type) const;

  BakedEntities entities_;
};

/// The entities of a scene: each of its `children` is written as a template's root is.
class EntityScene final : public Asset {
 public:
  static void Describe(Type<EntityScene>& type);

  /// Puts them into a world, live, and returns all of them.
  std::vector<Entity> Create(World& world) const;

 private:
  void Read(const Node& node, Reader& reader);

  BakedEntities entities_;
};

}  // namespace engine::ecs
