#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"
#include "engine/ecs/Archetype.h"

namespace Nerq {

/// The box around what an instanced entity draws, in its own space.
struct RenderBounds {
  engine::Bounds aabb;
};

/// The same in the world, as of the last culling.
struct RenderBoundsWorld {
  engine::Bounds aabb;
};

/// A quadtree over a chunk's world boxes. Each is kept in the deepest node that covers it, and marks the slices of the
/// chunk's height that it reaches.
class RenderBoundsWorldChunk {
 public:
  static constexpr auto kKind = ecs::kPerChunk;
  static constexpr int kDepth = 3;
  /// The grid that boxes are measured on has 2^kMaxDepth cells each way.
  static constexpr int kMaxDepth = 8;

  struct Node {
    /// The height slices of its own entities, and of those in it or below it.
    std::uint32_t localFlag = 0;
    std::uint32_t worldFlag = 0;
    ecs::RowMask entityMask = 0;
  };

  /// The nodes of so many levels, which is also where the next level starts.
  static constexpr int GetNodeCount(int depth) { return ((1 << 2 * depth) - 1) / 3; }
  static constexpr int GetNodeIndexFromLevelXY(int x, int y, int level) {
    return GetNodeCount(level) + x + (y << level);
  }

  RenderBoundsWorldChunk() = default;
  /// An empty tree over the box, thickened where it is flat.
  explicit RenderBoundsWorldChunk(const engine::Bounds& box);

  const engine::Bounds& aabb() const { return aabb_; }
  std::span<const Node> nodes() const { return nodes_; }

  void Add(int entityIndex, const engine::Bounds& box);
  /// Every entity whose box overlaps the query, and perhaps some above or below it.
  ecs::RowMask Search(const engine::Bounds& query, std::span<const RenderBoundsWorld> boxes) const;

 private:
  /// A box on the grid: cells along x and z, and a bit for each height slice.
  struct Cells {
    glm::ivec2 min;
    glm::ivec2 max;
    std::uint32_t flag;
  };

  Cells Convert(const engine::Bounds& box) const;

  engine::Bounds aabb_;
  /// Cells and slices to a metre.
  glm::vec3 scale_;
  std::array<Node, 1 + 4 + 16> nodes_;
};

}  // namespace Nerq
