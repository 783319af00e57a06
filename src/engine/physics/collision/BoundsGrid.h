#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/FunctionRef.h"
#include "engine/core/Math.h"

namespace engine::physics {

/// Finds the boxes that overlap a region. It is rebuilt in linear time, and any number of threads may search it.
///
/// Battles are flat, so the cells divide the ground plane only. A box is filed once, under its centre, in the tier
/// whose cells suit its size. A tier wraps around, which keeps its memory in proportion to its boxes.
class BoundsGrid {
 public:
  struct Item {
    Bounds bounds;
    /// An item is found only by searches that ask for one of these bits.
    std::uint32_t layers = 0;
    int id = 0;
  };

  /// Keeps its memory from one build to the next.
  void Build(std::span<const Item> items);

  /// Visits each item once, in an order that depends only on what was built and asked.
  void Search(const Bounds& region, std::uint32_t layers, FunctionRef<void(int id)> visit) const;

 private:
  struct Tier {
    float cellsPerUnit = 1;
    int itemCount = 0;
    /// Cells in a row, and rows; a power of two.
    int side = 0;
    int firstCell = 0;
    /// How far the largest item reaches from its centre.
    float reach = 0;

    int Coordinate(float position) const;
    int CellAt(int x, int z) const;
  };

  void SortIntoTiers(std::span<const Item> items);
  void SortIntoCells(std::span<const Item> items);

  std::array<Tier, 4> tiers_;
  /// Sorted by cell, so that a run of cells is a run of items.
  std::vector<Item> items_;
  /// Where each cell's items start, and where the last one's end.
  std::vector<int> cellStarts_;
  /// For each item as it was given: its tier, then its cell.
  std::vector<int> places_;
};

}  // namespace engine::physics
