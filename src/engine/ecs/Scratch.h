#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Jobs.h"

namespace engine::ecs {

/// Hands out memory by moving a cursor and takes all of it back at once. Its pages are kept for the next round.
class Arena {
 public:
  /// Aligned for any ordinary type.
  void* Allocate(std::size_t size);
  void Reset() { page_ = used_ = 0; }

 private:
  struct Page {
    std::unique_ptr<std::byte[]> memory;
    std::size_t size;
  };

  std::vector<Page> pages_;
  std::size_t page_ = 0;
  std::size_t used_ = 0;
};

/// A value for each worker, far enough apart that they share no cache line.
template <class T>
class PerWorker {
 public:
  T& mine() { return (*this)[WorkerIndex()]; }
  T& operator[](int worker) { return lanes_[worker].value; }

  template <class Visit>
  void ForEach(Visit visit) {
    for (Lane& lane : lanes_) visit(lane.value);
  }

 private:
  struct Lane {
    T value{};
    std::byte gap[64];
  };

  std::array<Lane, kMaxWorkers> lanes_{};
};

/// Memory that lasts until the next frame begins.
struct ScratchMemory {
  PerWorker<Arena> arenas;

  void Reset() {
    arenas.ForEach([](Arena& arena) { arena.Reset(); });
  }
};

template <class T>
struct ScratchAllocator {
  using value_type = T;

  T* allocate(std::size_t count) {
    return static_cast<T*>(Get<ScratchMemory>().arenas.mine().Allocate(count * sizeof(T)));
  }
  void deallocate(T*, std::size_t) {}
  bool operator==(const ScratchAllocator&) const = default;
};

/// A temporary list for a system or a job, which does not touch the heap. It must not be kept beyond the frame.
template <class T>
using ScratchVector = std::vector<T, ScratchAllocator<T>>;

}  // namespace engine::ecs
