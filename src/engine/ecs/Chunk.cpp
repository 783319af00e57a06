/*
 * Turns a chunk's match mask into counts, slices and unbroken runs of rows, one 64-bit half at a
 * time.
 */
#include "engine/ecs/Chunk.h"

#include <bit>

#include "engine/core/Error.h"

namespace engine::ecs {
namespace {

std::uint64_t Low(RowMask mask) { return static_cast<std::uint64_t>(mask); }
std::uint64_t High(RowMask mask) { return static_cast<std::uint64_t>(mask >> 64); }

int CountRows(RowMask mask) { return std::popcount(Low(mask)) + std::popcount(High(mask)); }

/// kChunkCapacity for an empty mask.
int FirstRow(RowMask mask) { return Low(mask) ? std::countr_zero(Low(mask)) : 64 + std::countr_zero(High(mask)); }

}  // namespace

int Chunk::matchCount() const { return matches_ == FirstRows(block_->count) ? block_->count : CountRows(matches_); }

Chunk Chunk::Slice(int begin, int end) const {
  // With matches in rows 1, 4 and 6, Slice(4, 8) keeps 4 and 6 and raises firstMatchIndex by 1 for
  // the row it skips.
  const RowMask earlier = matches_ & FirstRows(begin);
  return {*block_, matches_ & FirstRows(end) & ~earlier, index_, firstMatchIndex_ + CountRows(earlier)};
}

std::span<const std::byte> Chunk::Bytes(const ComponentType& type) const {
  Column* column = block_->FindColumn(type);
  // These values are stored once for the chunk, so a span with one for each row would run past
  // them.
  if (!column || type.kind.HasAny(kShared | kPerChunk)) return {};
  return {column->values(), entities().size() * type.size};
}

Chunk::Run Chunk::RunFrom(int row) const {
  // With matches in rows 2, 3 and 5, successive calls give [2, 4), [5, 6) and then the empty [128,
  // 128), which ends Loop.
  const int begin = FirstRow(matches_ & ~FirstRows(row));
  return {begin, FirstRow(~matches_ & ~FirstRows(begin))};
}

void Chunk::ThrowMissing(const ComponentType& type) {
  throw Error("a loop takes {} by reference, but its query does not require it", type.name());
}

}  // namespace engine::ecs
