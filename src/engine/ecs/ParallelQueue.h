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
  void Push(T value) { lanes_.mine().push_back({WorkOrder(), std::move(value)}); }

  /// Empties the queue. The values stay valid until the next Drain, and may be pushed again meanwhile.
  std::span<T> Drain() {
    drained_.clear();
    for (const std::span<Entry> run : SortedRuns()) {
      for (Entry& entry : run) drained_.push_back(std::move(entry.value));
    }
    lanes_.ForEach([](std::vector<Entry>& lane) { lane.clear(); });
    return drained_;
  }

 private:
  struct Entry {
    std::uint64_t order;
    T value;
  };

  /// A run is what one batch of work pushed.
  const std::vector<std::span<Entry>>& SortedRuns() {
    runs_.clear();
    lanes_.ForEach([this](std::vector<Entry>& lane) {
      for (auto begin = lane.begin(), end = begin; begin != lane.end(); begin = end) {
        while (end != lane.end() && end->order == begin->order) ++end;
        runs_.emplace_back(begin, end);
      }
    });
    std::ranges::sort(runs_, {}, [](std::span<Entry> run) { return run.front().order; });
    return runs_;
  }

  PerWorker<std::vector<Entry>> lanes_;
  std::vector<std::span<Entry>> runs_;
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
