/*
 * Stores entities with the same set of component types as rows in pooled blocks, each a head
 * followed by one column per type. Inserting appends a row to a block with room whose shared
 * values match, or to a new block. Erasing moves the last row into the gap, so the rows below
 * `count` are always the filled ones, and a block is released with its last row. `blocksWithRoom_`
 * must list exactly the blocks that are not full, because insertion looks nowhere else.
 */
#include "engine/ecs/Archetype.h"

#include <algorithm>
#include <bit>

namespace engine::ecs {
namespace {

/// Of each size: enough for what comes and goes in a battle, whose peak is then not kept for the rest of the run.
constexpr std::size_t kMostSpareBlocks = 4;

bool IsPerBlock(const ComponentType& type) { return type.kind.HasAny(kShared | kPerChunk); }

void* FindGiven(std::span<const ComponentValue> values, const ComponentType& type) {
  for (const ComponentValue& given : values) {
    if (given.type == &type) return given.value;
  }
  return nullptr;
}

void* FindInSource(Row source, const ComponentType& type) {
  return source.block ? Archetype::ValueAt(source, type) : nullptr;
}

// A given value wins over the source's; null when neither has the type.
const void* SharedValue(Row source, std::span<const ComponentValue> values, const ComponentType& type) {
  const void* given = FindGiven(values, type);
  return given ? given : FindInSource(source, type);
}

}  // namespace

BlockPool::~BlockPool() {
  for (const auto& spare : spareByMagnitude_) {
    for (void* memory : spare) operator delete(memory);
  }
}

// Spare memory is kept by powers of two: sizes from 1025 to 2048 share list 11 and are allocated
// as 2048 bytes, so archetypes of similar size can reuse each other's blocks. `GiveBack` must get
// the same size as `Take`, or the memory lands in the wrong list.
void* BlockPool::Take(std::size_t size) {
  auto& spare = spareByMagnitude_[std::bit_width(size - 1)];
  if (spare.empty()) return operator new(std::bit_ceil(size));
  void* memory = spare.back();
  spare.pop_back();
  return memory;
}

void BlockPool::GiveBack(void* memory, std::size_t size) {
  auto& spare = spareByMagnitude_[std::bit_width(size - 1)];
  if (spare.size() == kMostSpareBlocks) return operator delete(memory);
  spare.push_back(memory);
}

Archetype::Archetype(std::vector<const ComponentType*> types, BlockPool& pool) : pool_(pool), types_(std::move(types)) {
  for (const ComponentType* type : types_) {
    // Columns start after the block's head, so no real offset is 0, the mark of an absent type.
    const Layout layout{type, static_cast<std::uint32_t>(blockSize_)};
    offsets_[type->id] = layout.offset;
    if (type->kind.Has(kToggle)) toggles_.push_back(layout);
    // A type without size has no values to construct or move, but still gets a column head for its
    // toggle bits and change version.
    if (type->size > 0) (IsPerBlock(*type) ? perBlock_ : perRow_).push_back(layout);
    const std::size_t valuesSize = type->size * (IsPerBlock(*type) ? 1 : kChunkCapacity);
    // Values are padded so that the next head is aligned: with an alignment of 16, 20 bytes take
    // up 32.
    blockSize_ += sizeof(Column) + (valuesSize + alignof(Column) - 1) / alignof(Column) * alignof(Column);
  }
}

Archetype::~Archetype() {
  for (Block* block : blocks_) DestroyBlock(*block);
}

void* Archetype::ValueAt(Row row, const ComponentType& type) {
  Column* column = row.block->FindColumn(type);
  if (!column) return nullptr;
  // All rows of a block share the one value of a per-block type.
  return column->values() + (IsPerBlock(type) ? 0 : row.index * type.size);
}

Row Archetype::Insert(Entity entity, Row source, Transfer transfer, std::span<const ComponentValue> values) {
  Block& block = BlockWithRoom(source, values);
  const int row = block.count;
  for (const Layout& layout : perRow_) {
    const ComponentType& type = *layout.type;
    void* to = layout.At(block, row);
    if (void* given = FindGiven(values, type)) {
      // Given values are moved from whatever the transfer, which governs only what comes from the
      // source. The source row itself stays until it is erased separately.
      type.MoveConstruct(to, given);
    } else if (void* old = FindInSource(source, type)) {
      transfer == Transfer::Move ? type.MoveConstruct(to, old) : type.CopyConstruct(to, old);
    } else {
      type.construct(to);
    }
  }
  for (const Layout& toggle : toggles_) {
    const Column* old = source.block ? source.block->FindColumn(*toggle.type) : nullptr;
    // Set in both cases, because erasing leaves the old bit of the last row behind. A toggle that
    // the source lacks starts switched on.
    block.ColumnAt(toggle.offset)->Switch(row, !old || old->IsOn(source.index));
  }
  block.entities[row] = entity;
  if (++block.count == kChunkCapacity) std::erase(blocksWithRoom_, &block);
  NoteMembershipChange(block);
  return {&block, row};
}

Entity Archetype::Erase(Row row) {
  Block& block = *row.block;
  // Tested before the count drops, since only a full block is missing from the list.
  if (block.count == kChunkCapacity) blocksWithRoom_.push_back(&block);
  const int last = --block.count;
  NoteMembershipChange(block);
  for (const Layout& layout : perRow_) layout.type->Destroy(layout.At(block, row.index));
  if (row.index == last) {
    // The count is already 0, so destroying the block does not destroy this row's values a second
    // time.
    if (last == 0) RemoveBlock(block);
    return {};
  }
  for (const Layout& layout : perRow_) {
    // The gap's old values were destroyed above, so the last row's are constructed into raw
    // memory.
    layout.type->MoveConstruct(layout.At(block, row.index), layout.At(block, last));
    layout.type->Destroy(layout.At(block, last));
  }
  for (const Layout& toggle : toggles_) {
    Column& column = *block.ColumnAt(toggle.offset);
    column.Switch(row.index, column.IsOn(last));
  }
  // The moved entity now has a new index, so a `Row` kept for it is out of date.
  return block.entities[row.index] = block.entities[last];
}

Block& Archetype::BlockWithRoom(Row source, std::span<const ComponentValue> values) {
  for (Block* block : blocksWithRoom_) {
    const auto fits = [&](const Layout& layout) {
      // A type without `equals` rules no block out.
      return !layout.type->equals ||
             layout.type->equals(layout.At(*block, 0), SharedValue(source, values, *layout.type));
    };
    if (std::ranges::all_of(perBlock_, fits)) return *block;
  }
  return AddBlock(source, values);
}

Block& Archetype::AddBlock(Row source, std::span<const ComponentValue> values) {
  Block& block = *new (pool_.Take(blockSize_)) Block{this};
  // A new head has no bits set in `off_`, so all its rows count as switched on.
  for (const ComponentType* type : types_) new (block.ColumnAt(offset(*type))) Column();
  for (const Layout& layout : perBlock_) {
    if (layout.type->kind.Has(kShared)) {
      // Copied even when the entity moves, since other rows of the source's block may still use
      // the value.
      layout.type->CopyConstruct(layout.At(block, 0), SharedValue(source, values, *layout.type));
    } else {
      layout.type->construct(layout.At(block, 0));
    }
  }
  blocks_.push_back(&block);
  blocksWithRoom_.push_back(&block);
  return block;
}

void Archetype::RemoveBlock(Block& block) {
  std::erase(blocks_, &block);
  std::erase(blocksWithRoom_, &block);
  DestroyBlock(block);
}

// Leaves both block lists alone, so the destructor can call it while walking `blocks_`. Rows still
// present are destroyed here.
void Archetype::DestroyBlock(Block& block) {
  for (const Layout& layout : perRow_) {
    for (int row = 0; row < block.count; ++row) layout.type->Destroy(layout.At(block, row));
  }
  for (const Layout& layout : perBlock_) layout.type->Destroy(layout.At(block, 0));
  pool_.GiveBack(&block, blockSize_);
}

void Archetype::NoteMembershipChange(Block& block) {
  block.membershipVersion = pool_.changeVersion;
  // The count belongs to the archetype, so it also shows a change whose block was then released.
  ++membershipChanges_;
}

}  // namespace engine::ecs
