#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/FunctionRef.h"

namespace engine {

inline constexpr int kMaxWorkers = 16;

/// While a pool lives, jobs run on its workers. Without one they run on the calling thread, in order.
class WorkerPool {
 public:
  /// The count includes the thread that starts the jobs. By default there is one worker for each core.
  WorkerPool();
  explicit WorkerPool(int workerCount);
  ~WorkerPool();

  /// How many jobs so far were shared among several workers, rather than run inline.
  std::int64_t sharedJobs() const;

  struct Threads;

 private:
  std::unique_ptr<Threads> threads_;
};

int WorkerCount();

/// Below WorkerCount(), and different for all who work on one job at the same time; 0 outside jobs.
int WorkerIndex();

/// Rises as work would on one thread: a stable sort by it puts what workers recorded into a repeatable order.
std::uint64_t WorkOrder();

/// Hands [0, count) to the workers in ranges of at most `batchSize`, and returns when all are done. A single batch, or
/// a job inside a job, runs inline. The first exception is rethrown here. Only the main thread starts jobs.
void ParallelForRanges(int count, int batchSize, FunctionRef<void(int begin, int end)> body);

/// Calls `body(index)` for each index below `count`; see ParallelForRanges.
template <class Body>
void ParallelFor(int count, int batchSize, const Body& body) {
  ParallelForRanges(count, batchSize, [&body](int begin, int end) {
    for (int index = begin; index < end; ++index) body(index);
  });
}

/// Long work on a thread of its own, which the owner polls. With one worker it is done at once, so that runs repeat.
class WorkerTask {
 public:
  explicit WorkerTask(std::function<void()> work);
  WorkerTask(WorkerTask&&) noexcept;
  WorkerTask& operator=(WorkerTask&&) noexcept;
  /// Waits for the work to end.
  ~WorkerTask();

  bool isDone() const;
  /// Waits for the work to end, and rethrows what it threw.
  void Join() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// A frame's share of real time for work that it spreads over frames, such as copying files or making copies. With one
/// worker it never runs out, so that the frame on which such work ends does not hang on the machine's speed or load,
/// and runs repeat.
class FrameBudget {
 public:
  explicit FrameBudget(std::chrono::duration<float> share) : FrameBudget(share, WorkerCount() > 1) {}
  /// `isTimed` holds the share to the clock whatever the number of workers.
  FrameBudget(std::chrono::duration<float> share, bool isTimed);

  bool isSpent() const;

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start_ = Clock::now();
  std::chrono::duration<float> share_;
  bool isTimed_;
};

}  // namespace engine
