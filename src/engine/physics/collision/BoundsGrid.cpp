/*
 * Files boxes into four grids of growing cell size and finds those that overlap a region. Build
 * first picks a tier for each item and sizes the grids, then counting-sorts the items by cell.
 * Search widens the region for each tier and scans the matching runs of cells.
 */
#include "engine/physics/collision/BoundsGrid.h"

#include <algorithm>
#include <numeric>

namespace engine::physics {
namespace {

constexpr float kCellSizes[] = {1, 4, 16, 64};
/// Coordinates are clamped to this many cells either way.
constexpr float kHorizon = 1 << 20;

}  // namespace

// The shift to positive numbers makes truncation round down.
int BoundsGrid::Tier::Coordinate(float position) const {
  // Clamping also keeps the cast in range for endless regions. Boxes past the horizon share the
  // edge cells, where a clamped search still looks.
  return static_cast<int>(Clamp(position * cellsPerUnit, -kHorizon, kHorizon) + kHorizon);
}

// The mask wraps only because the side is a power of two: with side 4, column 6 lands in column 2.
// Distant boxes may thus share a cell, and Search tells them apart by their bounds.
int BoundsGrid::Tier::CellAt(int x, int z) const { return firstCell + (z & (side - 1)) * side + (x & (side - 1)); }

void BoundsGrid::Build(std::span<const Item> items) {
  places_.resize(items.size());
  items_.resize(items.size());
  SortIntoTiers(items);
  SortIntoCells(items);
}

void BoundsGrid::SortIntoTiers(std::span<const Item> items) {
  for (std::size_t tier = 0; tier < tiers_.size(); ++tier) tiers_[tier] = {.cellsPerUnit = 1 / kCellSizes[tier]};
  for (std::size_t index = 0; index < items.size(); ++index) {
    const glm::vec3 extents = items[index].bounds.extents();
    const float reach = std::max(extents.x, extents.z);
    std::size_t tier = 0;
    while (tier + 1 < tiers_.size() && reach > kCellSizes[tier]) ++tier;
    places_[index] = tier;
    ++tiers_[tier].itemCount;
    tiers_[tier].reach = std::max(tiers_[tier].reach, reach);
  }

  int cellCount = 0;
  for (Tier& tier : tiers_) {
    // Gives at least one cell per item: 10 items get side 4, hence 16 cells. An empty tier still
    // takes one cell.
    tier.side = 1;
    while (tier.side * tier.side < tier.itemCount) tier.side *= 2;
    tier.firstCell = cellCount;
    cellCount += tier.side * tier.side;
  }
  cellStarts_.assign(cellCount + 1, 0);
}

void BoundsGrid::SortIntoCells(std::span<const Item> items) {
  for (std::size_t index = 0; index < items.size(); ++index) {
    const Tier& tier = tiers_[places_[index]];
    const glm::vec3 center = items[index].bounds.center();
    places_[index] = tier.CellAt(tier.Coordinate(center.x), tier.Coordinate(center.z));
    ++cellStarts_[places_[index]];
  }
  // Each cell is filled from its end, which leaves its counter at its start.
  std::partial_sum(cellStarts_.begin(), cellStarts_.end(), cellStarts_.begin());
  // Counts of 2, 0, 1 sum to 2, 2, 3 and end as starts 0, 2, 2. Walking backward keeps items of
  // one cell in their given order.
  for (std::size_t index = items.size(); index-- > 0;) items_[--cellStarts_[places_[index]]] = items[index];
}

void BoundsGrid::Search(const Bounds& region, std::uint32_t layers, FunctionRef<void(int id)> visit) const {
  const auto searchCells = [&](int first, int count) {
    for (int index = cellStarts_[first]; index < cellStarts_[first + count]; ++index) {
      const Item& item = items_[index];
      if ((item.layers & layers) && item.bounds.Overlaps(region)) visit(item.id);
    }
  };

  for (const Tier& tier : tiers_) {
    if (tier.itemCount == 0) continue;
    // Items are filed by centre, so one centred outside the region can still reach into it.
    const Bounds centers = region.Expanded(tier.reach);
    const int x = tier.Coordinate(centers.min.x);
    const int z = tier.Coordinate(centers.min.z);
    // More columns than the side would wrap onto cells already scanned and visit their items
    // twice.
    const int columns = std::clamp(tier.Coordinate(centers.max.x) - x + 1, 0, tier.side);
    const int rows = std::clamp(tier.Coordinate(centers.max.z) - z + 1, 0, tier.side);
    // With side 8, starting at column 6 and spanning 4, the first run takes columns 6 and 7 and
    // the second takes 0 and 1.
    const int beforeWrap = std::min(columns, tier.side - (x & (tier.side - 1)));
    for (int row = z; row < z + rows; ++row) {
      searchCells(tier.CellAt(x, row), beforeWrap);
      if (columns > beforeWrap) searchCells(tier.CellAt(0, row), columns - beforeWrap);
    }
  }
}

}  // namespace engine::physics
