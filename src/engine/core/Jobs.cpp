#include "engine/core/Jobs.h"

#include <tbb/global_control.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace engine {

struct WorkerPool::Threads {
  int count;
  Threads* outer;
  // The outermost pool waits for the library's threads to end, so that none is still stopping while the program exits.
  tbb::task_scheduler_handle scheduler =
      outer ? tbb::task_scheduler_handle() : tbb::task_scheduler_handle(tbb::attach());
  tbb::task_arena arena{count};
  std::int64_t sharedJobs = 0;

  void RunOnEach(int workers, FunctionRef<void(int worker)> work) {
    ++sharedJobs;
#ifdef __SANITIZE_THREAD__
    // The sanitizer cannot see oneTBB's synchronisation, and would report every job as a race.
    std::vector<std::jthread> threads;
    for (int worker = 1; worker < workers; ++worker) threads.emplace_back(work, worker);
    work(0);
#else
    arena.execute([&] { tbb::parallel_for(0, workers, work, tbb::static_partitioner()); });
#endif
  }
};

namespace {

#ifdef __SANITIZE_THREAD__
// A quick worker would finish a short job alone, and the sanitizer would see none of its races.
constexpr bool kWorkersHelp = false;
#else
constexpr bool kWorkersHelp = true;
#endif

WorkerPool::Threads* currentThreads = nullptr;
thread_local int workerIndex = 0;
thread_local bool isInsideJob = false;
thread_local std::uint64_t workOrder = 0;

/// One parallel loop. Each worker starts on its own share of the batches, the same in every loop, where the data is
/// likely still in its core's cache. It then helps with the other shares, so that uneven work still spreads evenly.
struct Loop {
  int count;
  int batchSize;
  int workers;
  FunctionRef<void(int, int)> body;
  std::uint64_t firstOrder = workOrder + 1;
  struct alignas(64) Share {
    std::atomic<int> batchesTaken = 0;
  } shares[kMaxWorkers];
  std::atomic_flag hasFailed;
  std::exception_ptr failure;

  void Work(int worker) {
    try {
      WorkOff(worker);
      for (int turn = 1; kWorkersHelp && turn < workers; ++turn) WorkOff((worker + turn) % workers);
    } catch (...) {
      if (!hasFailed.test_and_set()) failure = std::current_exception();
    }
  }

  void WorkOff(int share) {
    const std::int64_t batches = (count + batchSize - 1) / batchSize;
    const int first = batches * share / workers;
    const int end = batches * (share + 1) / workers;
    for (int batch; (batch = first + shares[share].batchesTaken.fetch_add(1, std::memory_order_relaxed)) < end;) {
      const int begin = batch * batchSize;
      workOrder = firstOrder + begin;
      body(begin, std::min(begin + batchSize, count));
    }
  }
};

}  // namespace

WorkerPool::WorkerPool() : WorkerPool(static_cast<int>(std::thread::hardware_concurrency())) {}

WorkerPool::WorkerPool(int workerCount)
    : threads_(new Threads{.count = std::clamp(workerCount, 1, kMaxWorkers), .outer = currentThreads}) {
  currentThreads = threads_.get();
}

WorkerPool::~WorkerPool() {
  currentThreads = threads_->outer;
  threads_->arena.terminate();
  if (threads_->scheduler) tbb::finalize(threads_->scheduler, std::nothrow);
}

std::int64_t WorkerPool::sharedJobs() const { return threads_->sharedJobs; }

int WorkerCount() { return currentThreads ? currentThreads->count : 1; }

int WorkerIndex() { return workerIndex; }

std::uint64_t WorkOrder() { return workOrder; }

void ParallelForRanges(int count, int batchSize, FunctionRef<void(int, int)> body) {
  const int workers = std::min(WorkerCount(), (count + batchSize - 1) / batchSize);
  if (workers <= 1 || isInsideJob) {
    for (int begin = 0; begin < count; begin += batchSize) body(begin, std::min(begin + batchSize, count));
    return;
  }
  Loop loop{count, batchSize, workers, body};
  currentThreads->RunOnEach(workers, [&loop](int worker) {
    workerIndex = worker;
    isInsideJob = true;
    loop.Work(worker);
    workerIndex = 0;
    isInsideJob = false;
  });
  workOrder = loop.firstOrder + count;
  if (loop.failure) std::rethrow_exception(loop.failure);
}

struct WorkerTask::State {
  std::shared_future<void> end;
};

WorkerTask::WorkerTask(std::function<void()> work) {
  const bool isInline = WorkerCount() == 1;
  state_ = std::make_unique<State>(std::async(isInline ? std::launch::deferred : std::launch::async, std::move(work)));
  if (isInline) state_->end.wait();
}

WorkerTask::WorkerTask(WorkerTask&&) noexcept = default;
WorkerTask& WorkerTask::operator=(WorkerTask&&) noexcept = default;
WorkerTask::~WorkerTask() = default;

bool WorkerTask::isDone() const { return state_->end.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

void WorkerTask::Join() const { state_->end.get(); }

FrameBudget::FrameBudget(std::chrono::duration<float> share, bool isTimed) : share_(share), isTimed_(isTimed) {}

bool FrameBudget::isSpent() const { return isTimed_ && Clock::now() - start_ > share_; }

}  // namespace engine
