/*
 * Keeps values in an inline array beside a count, where the first `size_` slots are the list. The
 * slots behind them remain constructed and may hold old values; searching and comparing stop at
 * `end()` and so never see them.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "engine/core/Error.h"

namespace engine {

/// A list of at most `Capacity` values stored inline, for components.
template <class T, std::size_t Capacity>
class FixedList {
 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  FixedList() = default;
  FixedList(std::initializer_list<T> values) {
    for (const T& value : values) push_back(value);
  }

  static constexpr std::size_t capacity() { return Capacity; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  bool full() const { return size_ == Capacity; }
  bool contains(const T& value) const { return std::find(begin(), end(), value) != end(); }

  T* begin() { return values_.data(); }
  T* end() { return begin() + size_; }
  const T* begin() const { return values_.data(); }
  const T* end() const { return begin() + size_; }
  // The index is not checked and must be below `size()`.
  T& operator[](std::size_t index) { return values_[index]; }
  const T& operator[](std::size_t index) const { return values_[index]; }

  /// Throws when the list is full.
  void push_back(const T& value) {
    if (full()) throw Error("A fixed list is full");
    values_[size_++] = value;
  }

  /// Keeps the order of the other values.
  T* erase(T* position) {
    // Erasing the second of {1, 2, 3} moves 3 down and returns a pointer to it; erasing the last
    // value returns the new `end()`. The position must point at a value, not at `end()`.
    std::move(position + 1, end(), position);
    --size_;
    return position;
  }

  // Destroys nothing: whatever the old values own is kept until their slots are overwritten or the
  // list ends.
  void clear() { size_ = 0; }

  bool operator==(const FixedList& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

 private:
  std::uint32_t size_ = 0;
  // Every slot is constructed up front, so T needs a default constructor.
  std::array<T, Capacity> values_{};
};

}  // namespace engine
