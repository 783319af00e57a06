#pragma once

#include <span>
#include <vector>

#include "engine/core/Reader.h"
#include "engine/ecs/Baker.h"

namespace engine::ecs {

/// Bakes trees of content objects, each into a linked group of entities. Throws `ContentError`.
class EntityReader final : public Reader {
 public:
  static BakedEntities Bake(std::span<const Node> roots);

  /// The entity at a path from the object being read.
  Entity ResolveEntity(const Node& path);

 private:
  class Source;
  enum class Pass { Components, Authoring };

  void AddTree(const Node& node, Source& parent);
  void ReadTransform(const Source& object);
  void ReadComponents(const Source& object, Pass pass);
  void ReadSwitchedOff(const Source& object);
  Baker BakerOf(const Source& object);

  BakedEntities entities_;
  /// Parallel to the entities.
  std::vector<const Source*> objects_;
  const Source* current_ = nullptr;
  bool hasResolvedEntity_ = false;
};

}  // namespace engine::ecs
