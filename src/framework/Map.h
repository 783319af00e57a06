#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "framework/NameHelper.h"
#include "framework/Pool.h"

namespace Nerq {

/// A dictionary that content can fill, saved as the parallel lists `_keys` and `_values`. It walks its pairs in
/// insertion order, except that a new pair takes the place of the one removed last.
template <class TKey, class TValue>
class Map {
 public:
  using Pair = std::pair<TKey, TValue>;
  /// Whether one key sorts before another; keys of which neither does are the same key.
  using Comparer = std::function<bool(const TKey&, const TKey&)>;
  /// Replaces a key that loading meets a second time. Without one, the first pair wins.
  using GetUniqueKey = TKey (*)(const TKey& key, std::span<const TKey> savedKeys);

  static void Describe(engine::Type<Map>& type) {
    type.Field("_keys", &Map::_keys).Field("_values", &Map::_values);
    type.BeforeSave(&Map::OnBeforeSerialize).AfterLoad(&Map::OnAfterDeserialize);
  }

  Map() = default;
  explicit Map(GetUniqueKey getUniqueKey) : getUniqueKey_(getUniqueKey) {}
  /// The comparer holds until the map is loaded.
  Map(Comparer comparer, GetUniqueKey getUniqueKey)
      : slots_(comparer ? std::move(comparer) : std::less<TKey>()), isMade_(true), getUniqueKey_(getUniqueKey) {}

  int count() const { return pairs_.count(); }

  /// Absent until the dictionary has been made, by a first pair or by loading some.
  std::optional<std::vector<TKey>> Keys() const {
    if (!isMade_) return {};
    std::vector<TKey> keys;
    for (const Pair& pair : pairs_) keys.push_back(pair.first);
    return keys;
  }

  /// Null when the key is missing.
  const TValue* TryGetValue(const TKey& key) const {
    const auto found = slots_.find(key);
    return found == slots_.end() ? nullptr : &pairs_[found->second].second;
  }

  bool ContainsKey(const TKey& key) const { return slots_.contains(key); }
  bool Contains(const Pair& pair) const { return ContainsKey(pair.first) && (*this)[pair.first] == pair.second; }

  /// The key must be present.
  const TValue& operator[](const TKey& key) const {
    if (const TValue* value = TryGetValue(key)) return *value;
    throw ContainerError(isMade_ ? Kind::KeyNotFound : Kind::ArgumentOutOfRange, "A map lacks the key");
  }

  /// Adds or replaces.
  void Set(const TKey& key, TValue value) {
    isMade_ = true;
    const auto [entry, isNew] = slots_.try_emplace(key, pairs_.nextIndex());
    pairs_.Insert(entry->second, {entry->first, std::move(value)});
  }

  /// The key must be new.
  void Add(const TKey& key, TValue value) {
    if (ContainsKey(key)) throw ContainerError(Kind::DuplicateKey, "A map has the key already");
    Set(key, std::move(value));
  }

  bool Remove(const TKey& key) {
    const auto removed = slots_.extract(key);
    if (!removed) return false;
    pairs_[removed.mapped()] = {};
    return pairs_.RemoveAt(removed.mapped());
  }

  /// Removes the key only when it has this value.
  bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }

  void Clear() {
    slots_.clear();
    pairs_ = {};
  }

  /// All pairs must fit from `start` on.
  void CopyTo(std::span<Pair> array, int start) const {
    if (count() == 0) return;
    if (start < 0 || count() > std::ssize(array) - start) {
      throw ContainerError(Kind::ArgumentOutOfRange, "No room to copy a map");
    }
    pairs_.CopyTo(array, start);
  }

  auto begin() const { return pairs_.begin(); }
  auto end() const { return pairs_.end(); }

  void OnBeforeSerialize() {
    _keys.clear();
    _values.clear();
    for (const auto& [key, value] : pairs_) {
      _keys.push_back(key);
      _values.push_back(value);
    }
  }

  void OnAfterDeserialize() {
    slots_ = Slots(std::less<TKey>());
    pairs_ = {};
    isMade_ = false;
    for (std::size_t i = 0; i < std::min(_keys.size(), _values.size()); ++i) {
      if (ContainsKey(_keys[i])) {
        if (!getUniqueKey_) continue;
        _keys[i] = getUniqueKey_(_keys[i], _keys);
      }
      Set(_keys[i], _values[i]);
    }
  }

  /// The saved form, as of the last load or save.
  std::vector<TKey> _keys;
  std::vector<TValue> _values;

 private:
  using Kind = ContainerError::Kind;
  using Slots = std::map<TKey, int, Comparer>;

  Pool<Pair> pairs_;
  Slots slots_{Comparer(std::less<TKey>())};
  bool isMade_ = false;
  GetUniqueKey getUniqueKey_ = nullptr;
};

/// A map by name, in which a name that is saved twice gets a number.
template <class TValue>
class NameMap : public Map<std::string, TValue> {
 public:
  NameMap() : NameMap(nullptr) {}
  explicit NameMap(typename NameMap::Comparer comparer) : NameMap::Map(std::move(comparer), MakeUnique) {}

 private:
  static std::string MakeUnique(const std::string& name, std::span<const std::string> names) {
    return NameHelper::MakeUnique(name, names);
  }
};

}  // namespace Nerq
