#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// A hash map that iterates in insertion order. Adding and erasing move its entries; erasing takes linear time.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) TryAdd(key, value);
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool contains(const Key& key) const { return indices_.contains(key); }

  /// Keys must not be changed through these.
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  /// Null when the key is absent.
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  const Value* Find(const Key& key) const {
    const auto found = indices_.find(key);
    return found == indices_.end() ? nullptr : &entries_[found->second].second;
  }

  /// False, and no change, when the key is present.
  bool TryAdd(const Key& key, Value value) {
    if (!indices_.try_emplace(key, entries_.size()).second) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }

  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    TryAdd(key, Value());
    return entries_.back().second;
  }

  /// Whether the key was present.
  bool erase(const Key& key) {
    const auto removed = indices_.extract(key);
    if (!removed) return false;
    entries_.erase(entries_.begin() + removed.mapped());
    for (auto& [other, index] : indices_) index -= index > removed.mapped();
    return true;
  }

  void clear() {
    entries_.clear();
    indices_.clear();
  }

 private:
  std::vector<value_type> entries_;
  std::unordered_map<Key, std::size_t> indices_;
};

}  // namespace engine
