#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/ecs/ComponentType.h"

namespace engine::ecs {

inline constexpr int kChunkCapacity = 128;

/// One bit for each row of a chunk.
__extension__ typedef unsigned __int128 RowMask;

/// The rows below `count`.
constexpr RowMask FirstRows(int count) { return count >= kChunkCapacity ? ~RowMask{} : (RowMask{1} << count) - 1; }

/// The head of one component's values in a block, which follow it in memory. Jobs use its members concurrently.
class alignas(std::max_align_t) Column {
 public:
  std::byte* values() { return reinterpret_cast<std::byte*>(this + 1); }

  RowMask rowsOn() const { return ~(RowMask{off_[1].load(kRelaxed)} << 64 | off_[0].load(kRelaxed)); }
  bool IsOn(int row) const { return (off_[row / 64].load(kRelaxed) & Bit(row)) == 0; }
  void Switch(int row, bool on) {
    if (IsOn(row) == on) return;
    on ? off_[row / 64].fetch_and(~Bit(row), kRelaxed) : off_[row / 64].fetch_or(Bit(row), kRelaxed);
  }

  std::uint32_t changeVersion() const { return changeVersion_.load(kRelaxed); }
  void MarkChanged(std::uint32_t version) {
    // Storing only on a difference keeps the cache line shared between workers.
    if (changeVersion() != version) changeVersion_.store(version, kRelaxed);
  }

 private:
  static constexpr auto kRelaxed = std::memory_order_relaxed;
  static std::uint64_t Bit(int row) { return std::uint64_t{1} << (row % 64); }

  std::atomic<std::uint64_t> off_[2];
  std::atomic<std::uint32_t> changeVersion_;
};

class Archetype;

/// The memory of one chunk: this head, then the archetype's columns. Systems see it through Chunk.
struct alignas(std::max_align_t) Block {
  Archetype* archetype;
  int count = 0;
  /// The change version at which an entity last came or went.
  std::uint32_t membershipVersion = 0;
  Entity entities[kChunkCapacity];

  Column* ColumnAt(std::uint32_t offset) {
    return reinterpret_cast<Column*>(reinterpret_cast<std::byte*>(this) + offset);
  }
  Column* FindColumn(const ComponentType& type);
  /// The first value of `T`, or null. Asking for a writable `T` counts as a change.
  template <class T>
  Access<T>* FindValues();
};

/// Where an entity's components are stored.
struct Row {
  Block* block = nullptr;
  int index = 0;
};

/// What the archetypes of one world have in common.
class BlockPool {
 public:
  BlockPool() = default;
  BlockPool(const BlockPool&) = delete;
  ~BlockPool();

  /// Writes are stamped with it; a query that watches for changes raises it after each run.
  std::uint32_t changeVersion = 1;

  void* Take(std::size_t size);
  void GiveBack(void* memory, std::size_t size);

 private:
  std::array<std::vector<void*>, 32> spareByMagnitude_;
};

/// Stores all entities that have exactly one set of component types.
class Archetype {
 public:
  /// The types are sorted by id.
  Archetype(std::vector<const ComponentType*> types, BlockPool& pool);
  Archetype(const Archetype&) = delete;
  ~Archetype();

  const std::vector<const ComponentType*>& types() const { return types_; }
  /// In order of creation, and never empty ones.
  const std::vector<Block*>& blocks() const { return blocks_; }
  /// Of a type's column from the start of a block; 0 when the type is absent.
  std::uint32_t offset(const ComponentType& type) const { return offsets_[type.id]; }
  bool Has(const ComponentType& type) const { return offset(type) != 0; }
  std::uint32_t changeVersion() const { return pool_.changeVersion; }
  /// How often an entity came or went.
  std::uint32_t membershipChanges() const { return membershipChanges_; }

  enum class Transfer { Move, Copy };
  /// Adds a row. Each value comes from `values`, else from `source`, else from its default constructor.
  Row Insert(Entity entity, Row source, Transfer transfer, std::span<const ComponentValue> values);
  /// Fills the gap with the block's last row, and returns the entity that moved, if any.
  Entity Erase(Row row);

  static void* ValueAt(Row row, const ComponentType& type);

 private:
  friend class World;

  struct Layout {
    const ComponentType* type;
    std::uint32_t offset;

    std::byte* At(Block& block, int row) const { return block.ColumnAt(offset)->values() + row * type->size; }
  };

  Block& BlockWithRoom(Row source, std::span<const ComponentValue> values);
  Block& AddBlock(Row source, std::span<const ComponentValue> values);
  void RemoveBlock(Block& block);
  void DestroyBlock(Block& block);
  void NoteMembershipChange(Block& block);

  BlockPool& pool_;
  std::vector<const ComponentType*> types_;
  std::vector<Block*> blocks_;
  std::vector<Block*> blocksWithRoom_;
  std::vector<Layout> perRow_, perBlock_, toggles_;
  std::size_t blockSize_ = sizeof(Block);
  std::uint32_t membershipChanges_ = 0;

  // The world's memory of where entities go from here.
  std::vector<std::pair<const ComponentType*, Archetype*>> neighbours_;
  Archetype* ofInstances_ = nullptr;
  Archetype* ofRemains_ = nullptr;

  std::array<std::uint32_t, kMaxComponentTypes> offsets_{};
};

inline Column* Block::FindColumn(const ComponentType& type) {
  const std::uint32_t offset = archetype->offset(type);
  return offset != 0 ? ColumnAt(offset) : nullptr;
}

template <class T>
Access<T>* Block::FindValues() {
  Column* column = FindColumn(ComponentTypeOf<T>());
  if (!column) return nullptr;
  if constexpr (!kIsReadOnly<T>) column->MarkChanged(archetype->changeVersion());
  return reinterpret_cast<Access<T>*>(column->values());
}

}  // namespace engine::ecs
