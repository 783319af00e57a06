#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/ecs/Scratch.h"

namespace engine::ecs {

/// Collects values from jobs without locks, and gives them back in the order one thread would have pushed them.
/// Only Push may be called from a parallel job.
template <class T>
class ParallelQueue {
 public:
  void Push(T value) { lanes_.mine().entries.push_back({WorkOrder(), std::move(value)}); }

  /// Empties the queue. The values stay valid until the next Drain, and may be pushed again meanwhile.
  std::span<T> Drain() {
    drained_.clear();
    while (Lane* lane = EarliestLane()) {
      for (const std::uint64_t order = lane->nextOrder(); lane->nextOrder() == order; ++lane->next) {
        drained_.push_back(std::move(lane->entries[lane->next].value));
      }
    }
    lanes_.ForEach([](Lane& lane) {
      lane.entries.clear();
      lane.next = 0;
    });
    return drained_;
  }

 private:
  static constexpr std::uint64_t kNever = UINT64_MAX;

  struct Entry {
    std::uint64_t order;
    T value;
  };

  struct Lane {
    std::vector<Entry> entries;
    std::size_t next = 0;

    std::uint64_t nextOrder() const { return next < entries.size() ? entries[next].order : kNever; }
  };

  Lane* EarliestLane() {
    Lane* earliest = nullptr;
    lanes_.ForEach([&](Lane& lane) {
      if (lane.nextOrder() < (earliest ? earliest->nextOrder() : kNever)) earliest = &lane;
    });
    return earliest;
  }

  PerWorker<Lane> lanes_;
  std::vector<T> drained_;
};

/// A multi-map that one job fills and later ones read. Keys need `<`; the values of a key keep a queue's order.
template <class Key, class Value>
class ParallelMultiMap {
 public:
  void Add(Key key, Value value) { added_.Push({std::move(key), std::move(value)}); }

  /// Replaces the contents by what was added since the last call. Not for jobs.
  void Publish() {
    ScratchVector<Entry*> sorted;
    for (Entry& entry : added_.Drain()) sorted.push_back(&entry);
    std::sort(sorted.begin(), sorted.end(),
              [](const Entry* a, const Entry* b) { return a->key < b->key || (!(b->key < a->key) && a < b); });
    keys_.clear();
    starts_.clear();
    values_.clear();
    for (Entry* entry : sorted) {
      if (keys_.empty() || keys_.back() < entry->key) {
        keys_.push_back(std::move(entry->key));
        starts_.push_back(values_.size());
      }
      values_.push_back(std::move(entry->value));
    }
    starts_.push_back(values_.size());
  }

  /// Ascending, each once.
  std::span<const Key> keys() const { return keys_; }

  std::span<const Value> Find(const Key& key) const {
    const std::size_t index = std::lower_bound(keys_.begin(), keys_.end(), key) - keys_.begin();
    if (index == keys_.size() || key < keys_[index]) return {};
    return {values_.data() + starts_[index], values_.data() + starts_[index + 1]};
  }

 private:
  struct Entry {
    Key key;
    Value value;
  };

  ParallelQueue<Entry> added_;
  std::vector<Key> keys_;
  std::vector<std::size_t> starts_;
  std::vector<Value> values_;
};

}  // namespace engine::ecs
