/*
 * Sorts a chunk's entity boxes into a quadtree of three levels over x and z, so that a search can
 * skip whole regions. Convert turns a box into a range of cells on a 256 by 256 grid and a mask of
 * 32 height slices. Add and Search both go through it, so they agree on where a box lies. Add
 * stores an entity in one node and marks its heights on the way down; Search follows those marks.
 */
#include "presentation/rendering/components/RenderBounds.h"

#include <bit>

#include "engine/ecs/Rows.h"

namespace Nerq {
namespace {

constexpr int kCells = 1 << RenderBoundsWorldChunk::kMaxDepth;
constexpr int kSlices = 32;

/// Slices wrap around, so the one above the top is bit 0.
std::uint32_t HeightFlag(std::int64_t lowest, std::int64_t highest) {
  // Slices 30 to 33 give four bits rotated by 30, which sets bits 30, 31, 0 and 1. From 32 slices
  // on, the shift would be undefined, so the mask is simply full.
  const std::int64_t count = std::max<std::int64_t>(highest - lowest + 1, 0);
  return count >= kSlices ? ~0u : std::rotl((1u << count) - 1, static_cast<int>(lowest & (kSlices - 1)));
}

/// A node, by its level and by any cell that it covers.
struct NodeInfo {
  int level;
  glm::ivec2 cell;
};

/// The deepest node that covers a range of cells.
NodeInfo FindNodeInfo(glm::ivec2 min, glm::ivec2 max) {
  // A box without width on the far edge starts one cell beyond the last.
  const glm::ivec2 cell = glm::max(max, 0);
  // The leading bits that both corners share name the common node. Cells 60 and 70 differ from bit
  // 6 down, so one bit is shared and the level is 1; 127 and 128 share none and go to the root.
  const glm::uvec2 differing = glm::min(min, cell) ^ cell;
  const int sharedBits =
      RenderBoundsWorldChunk::kMaxDepth - static_cast<int>(std::bit_width(differing.x | differing.y));
  return {std::min(sharedBits, RenderBoundsWorldChunk::kDepth - 1), cell};
}

ecs::RowMask Overlapping(ecs::RowMask rows, const engine::Bounds& query, std::span<const RenderBoundsWorld> boxes) {
  ecs::RowMask found = 0;
  ecs::ForEachRow(rows & ecs::FirstRows(static_cast<int>(boxes.size())), [&](int row) {
    if (boxes[row].aabb.Overlaps(query)) found |= ecs::RowMask{1} << row;
  });
  return found;
}

}  // namespace

RenderBoundsWorldChunk::RenderBoundsWorldChunk(const engine::Bounds& box) : aabb_(box) {
  static_assert(std::tuple_size_v<decltype(nodes_)> == GetNodeCount(kDepth));
  // Far from the origin, a centimetre alone would be lost in rounding.
  const glm::vec3 leastSize = 0.01f + glm::abs(box.min) * 1e-6f;
  aabb_.max = glm::max(box.max, box.min + leastSize);
  scale_ = glm::vec3(kCells, kSlices, kCells) / aabb_.size();
}

RenderBoundsWorldChunk::Cells RenderBoundsWorldChunk::Convert(const engine::Bounds& box) const {
  const auto cellOf = [this](glm::vec3 point) {
    const glm::vec3 onGrid = (point - aabb_.min) * scale_;
    return glm::ivec3(engine::FloorToInt(onGrid.x), engine::FloorToInt(onGrid.y), engine::FloorToInt(onGrid.z));
  };
  const glm::ivec3 low = cellOf(box.min);
  const glm::ivec3 high = cellOf(box.max);
  // Each end is clamped on one side only, so a box wholly outside in x or z keeps min above max,
  // and Search then visits no node.
  return {glm::max(glm::ivec2(low.x, low.z), 0), glm::min(glm::ivec2(high.x, high.z), kCells - 1),
          HeightFlag(low.y, high.y)};
}

void RenderBoundsWorldChunk::Add(int entityIndex, const engine::Bounds& box) {
  const Cells cells = Convert(box);
  const NodeInfo home = FindNodeInfo(cells.min, cells.max);
  for (int level = 0; level <= home.level; ++level) {
    const glm::ivec2 at = home.cell >> (kMaxDepth - level);
    Node& node = nodes_[GetNodeIndexFromLevelXY(at.x, at.y, level)];
    node.worldFlag |= cells.flag;
    if (level < home.level) continue;
    node.localFlag |= cells.flag;
    node.entityMask |= ecs::RowMask{1} << entityIndex;
  }
}

ecs::RowMask RenderBoundsWorldChunk::Search(const engine::Bounds& query,
                                            std::span<const RenderBoundsWorld> boxes) const {
  const Cells cells = Convert(query);
  ecs::RowMask inside = 0;
  ecs::RowMask onBorder = 0;
  bool isMatched = true;
  // A level runs only if the one before had a match, since worldFlag also covers what lies below a
  // node.
  for (int level = 0; level < kDepth && std::exchange(isMatched, false); ++level) {
    const glm::ivec2 first = cells.min >> (kMaxDepth - level);
    const glm::ivec2 last = cells.max >> (kMaxDepth - level);
    for (int z = first.y; z <= last.y; ++z) {
      for (int x = first.x; x <= last.x; ++x) {
        const Node& node = nodes_[GetNodeIndexFromLevelXY(x, z, level)];
        if (!(node.worldFlag & cells.flag)) continue;
        isMatched = true;
        // A node strictly between the ends is covered by the query in x and z, so its entities are
        // taken untested. That needs more than two nodes a side, which only level 2 has.
        const bool isBorder = x == first.x || x == last.x || z == first.y || z == last.y;
        (isBorder ? onBorder : inside) |= node.entityMask;
      }
    }
  }
  return inside | Overlapping(onBorder, query, boxes);
}

}  // namespace Nerq
