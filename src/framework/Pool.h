#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Text.h"
#include "framework/ContainerError.h"

namespace Nerq {

/// A list whose values keep their slot numbers for life, so that a slot number serves as a handle. A freed slot keeps
/// its last value, and the slot freed last is reused first. References to values last until the pool grows.
template <class T>
class Pool {
 public:
  /// The saved form: each value under its slot number in decimal.
  using Entries = std::vector<std::pair<std::string, T>>;

  Pool() = default;

  explicit Pool(const Entries& entries) {
    for (const auto& [name, value] : entries) Insert(engine::Parse<int>(name), value);
  }

  Entries GetObjectData() const {
    Entries entries;
    for (const auto& [slot, value] : pairs()) entries.emplace_back(std::to_string(slot), value);
    return entries;
  }

  /// The number of occupied slots.
  int count() const { return length() - std::ssize(indices_); }
  /// The number of slots, occupied or free.
  int length() const { return std::ssize(items_); }
  /// The slot that Add would use.
  int nextIndex() const { return indices_.empty() ? length() : indices_.back(); }

  /// Appends free slots; a pool never shrinks.
  void set_length(int value) {
    if (value < length()) throw ContainerError(Kind::ArgumentOutOfRange, "A pool cannot shrink");
    while (length() < value) {
      items_.emplace_back();
      Free(length() - 1);
    }
  }

  bool IsOccupied(int slot) const { return Exists(slot) && items_[slot].index == kOccupied; }

  /// The slot must be occupied.
  T& operator[](int slot) { return items_[Checked(slot)].data; }
  const T& operator[](int slot) const { return items_[Checked(slot)].data; }

  /// Answers whether the slot is occupied, but hands out a free slot's last value too.
  bool TryGetValue(int slot, T& value) const {
    value = Exists(slot) ? items_[slot].data : T();
    return IsOccupied(slot);
  }

  /// The lowest occupied slot that holds the value, or -1.
  int IndexOf(const T& value) const {
    for (const auto& [slot, held] : pairs()) {
      if (held == value) return slot;
    }
    return -1;
  }

  bool Contains(const T& value) const { return IndexOf(value) != -1; }

  /// Answers the value's slot.
  int Add(T value) {
    const int slot = nextIndex();
    Insert(slot, std::move(value));
    return slot;
  }

  /// Stores the value at a chosen slot, occupied or not, and grows to reach it.
  void Insert(int slot, T value) {
    if (slot < 0) throw ContainerError(Kind::IndexOutOfRange, fmt::format("A pool has no slot {}", slot));
    if (slot >= length()) set_length(slot + 1);
    items_[slot].data = std::move(value);
    if (!IsOccupied(slot)) Occupy(slot);
    ++version_;
  }

  /// Answers whether the slot was occupied.
  bool RemoveAt(int slot) {
    if (!IsOccupied(slot)) return false;
    Free(slot);
    return true;
  }

  bool RemoveAt(int slot, T& removed) {
    removed = IsOccupied(slot) ? items_[slot].data : T();
    return RemoveAt(slot);
  }

  bool Remove(const T& value) { return RemoveAt(IndexOf(value)); }

  void Clear() {
    for (int slot = 0; slot < length(); ++slot) RemoveAt(slot);
  }

  /// Copies as many values as fit from `start` on, which must lie inside the array.
  void CopyTo(std::span<T> array, int start) const {
    if (start < 0 || start >= std::ssize(array)) throw ContainerError(Kind::MissingArgument, "No room to copy a pool");
    std::ranges::copy(*this | std::views::take(array.size() - start), array.begin() + start);
  }

  /// Walks the values in slot order. A step throws when slots were filled or freed since the walk began.
  auto begin() { return Walk<Pool, false>(*this); }
  auto begin() const { return Walk<const Pool, false>(*this); }
  std::default_sentinel_t end() const { return {}; }

  /// Walks (slot, value) in slot order; the pool may change meanwhile.
  auto pairs() { return std::ranges::subrange(Walk<Pool, true>(*this), end()); }
  auto pairs() const { return std::ranges::subrange(Walk<const Pool, true>(*this), end()); }

 private:
  using Kind = ContainerError::Kind;

  static constexpr int kOccupied = -1;

  struct DataItem {
    T data{};
    /// A free slot's position in `indices_`.
    int index = kOccupied;
  };

  template <class Owner, bool kWithSlots>
  class Walk {
    using Value = std::conditional_t<std::is_const_v<Owner>, const T&, T&>;
    using Element = std::conditional_t<kWithSlots, std::pair<int, Value>, Value>;

   public:
    using difference_type = int;
    using value_type = std::remove_cvref_t<Element>;

    explicit Walk(Owner& pool) : pool_(&pool), version_(pool.version_) { ++*this; }

    Element operator*() const {
      if constexpr (kWithSlots) {
        return {slot_, pool_->items_[slot_].data};
      } else {
        return pool_->items_[slot_].data;
      }
    }

    Walk& operator++() {
      if (!kWithSlots && version_ != pool_->version_) {
        throw ContainerError(Kind::InvalidOperation, "A pool changed while its values were walked");
      }
      do ++slot_;
      while (pool_->Exists(slot_) && !pool_->IsOccupied(slot_));
      return *this;
    }

    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return !pool_->Exists(slot_); }

   private:
    Owner* pool_;
    unsigned version_;
    int slot_ = -1;
  };

  bool Exists(int slot) const { return slot >= 0 && slot < length(); }

  int Checked(int slot) const {
    if (IsOccupied(slot)) return slot;
    throw ContainerError(Exists(slot) ? Kind::IndexOutOfRange : Kind::ArgumentOutOfRange,
                         fmt::format("A pool has no value in slot {}", slot));
  }

  void Free(int slot) {
    items_[slot].index = std::ssize(indices_);
    indices_.push_back(slot);
    ++version_;
  }

  /// The top of the free stack fills the gap that the slot leaves in it.
  void Occupy(int slot) {
    const int gap = items_[slot].index;
    indices_[gap] = indices_.back();
    items_[indices_[gap]].index = gap;
    indices_.pop_back();
    items_[slot].index = kOccupied;
  }

  std::vector<DataItem> items_;
  /// The stack of free slots.
  std::vector<int> indices_;
  unsigned version_ = 0;
};

}  // namespace Nerq
