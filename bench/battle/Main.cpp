/*
 * Times frames of a staged siege on four workers, then reads the process's peak memory and the
 * heap that repeated play leaves behind. Sieges and play run inside Quietly, so a logged error
 * ends the benchmark before a figure is printed. The order in main matters: the peak is read
 * straight after the arena battle, before the larger horde can raise it. The run without enemies
 * is subtracted from the other two on plain ground to find the cost of one enemy.
 */
#include <malloc.h>
#include <sys/resource.h>

#include <numeric>

#include "bench/battle/Siege.h"
#include "bench/support/Measure.h"
#include "bench/support/baseline/SweepBaseline.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "tests/support/game/Bot.h"

namespace {

using bench::Siege;

constexpr int kWorkers = 4;
constexpr int kFrames = 500;
constexpr int kRounds = 4;
constexpr double kMegabyte = 1 << 20;

/// The seconds of a frame.
struct Pace {
  double mean = INFINITY;
  double p99 = INFINITY;
};

/// A shared machine has slow spells, so this is the best of several rounds of frames.
Pace Measure(int enemyCount, Siege::Ground ground) {
  Siege siege(enemyCount, ground);
  const engine::WorkerPool workers(kWorkers);
  Pace best;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<double> frames = siege.TimeFrames(kFrames);
    std::ranges::sort(frames);
    const double mean = std::reduce(frames.begin(), frames.end()) / kFrames;
    // Of 500 sorted frames this takes number 495, which four others follow. Both figures come from
    // the round with the lowest mean, so the p99 is not necessarily the lowest of the rounds.
    if (mean < best.mean) best = {mean, frames[kFrames * 99 / 100]};
  }
  return best;
}

double PeakMegabytes() {
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this in kilobytes, so 524,288 becomes 512. It is a high-water mark for the whole
  // process and does not fall when memory is freed.
  return usage.ru_maxrss * 1024 / kMegabyte;
}

double LiveHeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped outside the heap's arenas and counted apart, so both numbers are
  // needed.
  return (heap.uordblks + heap.hblkhd) / kMegabyte;
}

/// Keeps the game's own log out of the figures, and ends the benchmark if it holds an error.
template <class Work>
auto Quietly(const Work& work) {
  // The capture has to exist before the work starts and outlive it. The work must return a value,
  // as the result is stored before the errors are looked at.
  engine::LogCapture log;
  const auto result = work();
  for (const std::string& error : log.Take(engine::LogLevel::Error)) bench::Require(false, error);
  return result;
}

double LeakedMegabytes() {
  test::Game game;
  std::vector<double> heap;
  while (heap.size() < 20) {
    const test::Outcome outcome = Quietly([&] {
      game.PassHours(1);
      game.EnterLevel(2);
      const test::Outcome played = test::Bot(game).Play(30);
      game.EnterLobby();
      return played;
    });
    bench::Require(outcome.stages.at(0).kills > 0, "every round is played");
    heap.push_back(LiveHeapMegabytes());
  }
  // The second round is the starting point, so what the first two set up once is not taken for a
  // leak; the figure is the growth over the other eighteen.
  return heap.back() - heap[1];
}

}  // namespace

int main() {
  const Pace battle = Quietly([] { return Measure(1000, Siege::Ground::Arena); });
  const double peak = PeakMegabytes();
  double baseline = INFINITY;
  for (int round = 0; round < kRounds; ++round) baseline = std::min(baseline, bench::SweepBaselineSeconds());
  const Pace empty = Quietly([] { return Measure(0, Siege::Ground::Plain); });
  const Pace small = Quietly([] { return Measure(250, Siege::Ground::Plain); });
  const Pace large = Quietly([] { return Measure(4000, Siege::Ground::Plain); });
  const double leak = Quietly(LeakedMegabytes);

  fmt::print(
      "# ms: sweeps {:.2f}; a frame with 1,000 enemies {:.2f} (p99 {:.2f}), with none {:.2f}, with 250 {:.2f}, with "
      "4,000 {:.2f}\n",
      baseline * 1e3, battle.mean * 1e3, battle.p99 * 1e3, empty.mean * 1e3, small.mean * 1e3, large.mean * 1e3);
  bench::PrintFigure("frame_vs_sweeps", battle.mean / baseline);
  bench::PrintFigure("p99_vs_mean", battle.p99 / battle.mean);
  // What each enemy adds to a frame, beyond the work that a frame without enemies does too.
  const auto perEnemy = [&](const Pace& pace, int count) { return (pace.mean - empty.mean) / count; };
  // A value of 1 means that the cost grows in step with the horde. With frames of 2 ms empty, 3 ms
  // small and 18 ms large, both sides come to 0.004 ms an enemy.
  bench::PrintFigure("growth", perEnemy(large, 4000) / perEnemy(small, 250));
  bench::PrintFigure("peak_mb", peak);
  bench::PrintFigure("leak_mb", leak);
}
