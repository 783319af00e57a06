#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Reader.h"
#include "engine/ecs/Baker.h"

namespace engine::ecs {

/// Bakes trees of content objects, each into a linked group of entities. Throws `ContentError`.
class EntityReader final : public Reader {
 public:
  static BakedEntities Bake(std::span<const Node> roots);

  /// The entity at a path from the object being read, or else from the nearest ancestor where it leads somewhere.
  Entity ResolveEntity(const Node& path);

 private:
  static constexpr int kTop = -1;

  struct Source {
    const Node* node;
    int parent;
  };

  enum class Pass { Components, Authoring };

  Baker BakerOf(int object);
  void AddTree(const Node& node, int parent, int root);
  void ReadTransform(int object);
  void ReadComponents(int object, Pass pass);
  void ReadSwitchedOff(int object);
  std::optional<int> Follow(int from, std::string_view path) const;
  std::optional<int> Step(int from, std::string_view name) const;

  std::vector<Source> objects_;
  BakedEntities entities_;
  int current_ = kTop;
  bool hasResolvedEntity_ = false;
};

}  // namespace engine::ecs
