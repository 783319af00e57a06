#include "engine/core/Jobs.h"

#include <atomic>
#include <filesystem>
#include <latch>
#include <thread>

#include "engine/core/Error.h"
#include "tests/support/TestEngine.h"

namespace engine {
namespace {

TEST(Jobs, EveryIndexRunsOnceAlsoInNestedJobsAndNoTwoWorkersShareAnIndex) {
  for (const int workerCount : {1, 4}) {
    const WorkerPool workers(workerCount);
    std::vector<int> visits(1001);
    std::vector<std::atomic_flag> isBusy(workerCount);
    ParallelFor(1001, 7, [&](int index) {
      EXPECT_FALSE(isBusy.at(WorkerIndex()).test_and_set());
      ParallelFor(3, 1, [&](int) { ++visits[index]; });
      isBusy[WorkerIndex()].clear();
    });
    EXPECT_THAT(visits, testing::Each(3));
  }
}

int ThreadCount() {
  const std::filesystem::directory_iterator tasks("/proc/self/task");
  return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

TEST(Jobs, ThePoolsThreadsHaveEndedWhenItHas) {
  const int before = ThreadCount();
  {
    const WorkerPool workers(4);
    std::atomic<int> visits = 0;
    ParallelFor(64, 1, [&](int) { ++visits; });
    EXPECT_EQ(visits, 64);
    EXPECT_GT(ThreadCount(), before);
  }
  // A thread still stopping as the program exits can bring down what checks the program's memory at its end. A joined
  // thread may still be listed for a moment while the system clears it away.
  for (int wait = 0; wait < 1000 && ThreadCount() > before; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(ThreadCount(), before);
}

TEST(Jobs, AnErrorReachesTheCaller) {
  const WorkerPool workers(4);
  const auto failOnce = [](int index) {
    if (index == 77) throw Error("broken");
  };
  EXPECT_THROW(ParallelFor(100, 1, failOnce), Error);
  EXPECT_THROW(WorkerTask([&] { failOnce(77); }).Join(), Error);
}

TEST(Jobs, AWorkerTaskRunsBesideItsOwnerUnlessThereIsOneWorker) {
  EXPECT_TRUE(WorkerTask([] {}).isDone());

  const WorkerPool workers(2);
  std::latch mayEnd(1);
  const WorkerTask task([&] { mayEnd.wait(); });
  EXPECT_FALSE(task.isDone());
  mayEnd.count_down();
  task.Join();
  EXPECT_TRUE(task.isDone());
}

TEST(Jobs, AFrameBudgetRunsOutByTheClockUnlessThereIsOneWorker) {
  using std::chrono::hours;
  const auto spent = [](auto share) { return FrameBudget(share).isSpent(); };
  // With one worker, work spread over frames ends on the same frame however slow the machine is.
  EXPECT_FALSE(spent(hours(-1)));
  EXPECT_TRUE(FrameBudget(hours(-1), true).isSpent());

  const WorkerPool workers(2);
  EXPECT_TRUE(spent(hours(-1)));
  EXPECT_FALSE(spent(hours(1)));
}

}  // namespace
}  // namespace engine
