/*
 * Times fixed steps of walkers that press towards one point, in crowds of three sizes, and the
 * largest again on four workers. A Crowd walks itself into a jam while it is constructed, so
 * timing starts with the bodies already in contact. StepSeconds checks the crowd after the clock
 * has stopped, and a crowd that came apart or sank ends the run. The medium crowd is set against a
 * baseline of collision sweeps timed in the same rounds, which makes the figure less dependent on
 * the machine.
 */
#include <fmt/format.h>

#include <algorithm>

#include "bench/support/Measure.h"
#include "bench/support/baseline/SweepBaseline.h"
#include "engine/core/Jobs.h"
#include "engine/core/Time.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transforms.h"
#include "tests/support/walker/Walker.h"

namespace {

using test::Walker;

constexpr float kSpacing = 1.2f;
constexpr float kSpeed = 3;
constexpr int kRounds = 4;
constexpr int kRuns = 30;
constexpr int kStepsInRun = 5;

/// Characters that start in a square and all walk to its centre, until they are jammed.
class Crowd {
 public:
  explicit Crowd(int count) : count_(count) {
    test::CreateStaticBox(world_, {0, -0.5f, 0}, {400, 1, 400});
    // Rounded up so that the square holds everyone: 250 walkers get a side of 16, with the last
    // row partly empty, and stand from -9.6 to 8.4 metres.
    const int side = engine::CeilToInt(std::sqrt(count));
    for (int index = 0; index < count; ++index) {
      test::CreateWalker(world_, glm::vec3(index % side - side / 2, 0, index / side - side / 2) * kSpacing);
    }
    // Long enough for the furthest to walk the whole way.
    const float seconds = side * kSpacing / std::sqrt(2.0f) / kSpeed;
    // For 1,000 walkers the side is 32, the far corner lies 27.2 metres out, and the walk takes
    // about 9.05 seconds.
    Step(engine::CeilToInt(seconds / engine::Time::fixedStep()));
  }

  double StepSeconds() {
    const double seconds = bench::BestSeconds(kRuns, [this] { Step(kStepsInRun); });
    CheckResult();
    return seconds / kStepsInRun;
  }

  double AllocationsPerStep() {
    constexpr int kSteps = kRuns * kStepsInRun;
    // The cast keeps the fraction: three allocations in 150 steps give 0.02, not 0.
    return static_cast<double>(bench::CountAllocations([this] { Step(kSteps); })) / kSteps;
  }

 private:
  struct WalkerEngine : engine::Engine {
    WalkerEngine() { Install(test::RegisterWalkers); }
  };

  /// Whole frames, each of which holds one fixed step.
  void Step(int steps) {
    for (int step = 0; step < steps; ++step) {
      walkers_.ParallelForEach([](Walker& walker, const ecs::LocalTransform& transform) {
        // The direction is worked out again before each step, since neighbours push walkers off
        // their line. The lambda writes just its own walker, so it can run on several threads.
        walker.wish = engine::NormalizeSafe(engine::ProjectOnPlane(-transform.position, engine::kUp)) * kSpeed;
      });
      engine_.RunFrame(engine::Time::fixedStep());
    }
  }

  void CheckResult() const {
    std::vector<glm::vec3> positions;
    walkers_.ForEach([&](const physics::CharacterBody& body, const ecs::LocalTransform& transform) {
      bench::Require(body.isGrounded, "all characters are grounded");
      bench::Require(transform.position.y >= 0 && transform.position.y < 0.02f, "all characters stand on the floor");
      positions.push_back(transform.position);
    });
    bench::Require(std::ssize(positions) == count_, "all characters are there");

    int touching = 0;
    for (const glm::vec3& position : positions) {
      float nearest = engine::kInfinity;
      for (const glm::vec3& other : positions) {
        // Comparing addresses rather than positions skips the walker itself but not another on the
        // very same spot, whose distance of 0 then fails the check below.
        if (&other != &position) nearest = std::min(nearest, glm::distance(position, other));
      }
      bench::Require(nearest > 1.5f * Walker::kRadius, "no character is deep inside another");
      touching += nearest < 2 * Walker::kRadius + 0.05f;
    }
    bench::Require(touching > count_ * 0.9, "the crowd is jammed");
  }

  int count_;
  // Members are initialised in this order, so the engine with its walkers is installed before the
  // world is fetched and the query made.
  WalkerEngine engine_;
  ecs::World& world_ = engine::Get<ecs::World>();
  ecs::Query<Walker> walkers_;
};

}  // namespace

int main() {
  // A shared machine has slow spells that outlast a measurement, so each time is the best of several rounds.
  double baseline = INFINITY, small = INFINITY, medium = INFINITY, large = INFINITY, parallel = INFINITY;
  double allocations = 0;
  for (int round = 0; round < kRounds; ++round) {
    baseline = std::min(baseline, bench::SweepBaselineSeconds());
    // The temporary crowd, with its engine, is gone by the end of the statement, so two crowds do
    // not exist at once.
    small = std::min(small, Crowd(250).StepSeconds());
    medium = std::min(medium, Crowd(1000).StepSeconds());
    Crowd crowd(4000);
    large = std::min(large, crowd.StepSeconds());
    // The pool starts after the large crowd has been timed without it, and the same crowd is then
    // timed again, so the speedup compares like with like.
    const engine::WorkerPool workers(4);
    parallel = std::min(parallel, crowd.StepSeconds());
    // The worst round counts here, whereas the times keep the best.
    allocations = std::max(allocations, crowd.AllocationsPerStep());
  }

  fmt::print("# ms: sweeps {:.2f}; a step of 250 {:.3f}, of 1,000 {:.3f}, of 4,000 {:.3f}, on 4 workers {:.3f}\n",
             baseline * 1e3, small * 1e3, medium * 1e3, large * 1e3, parallel * 1e3);
  bench::PrintFigure("step_vs_sweeps", medium / baseline);
  // Cost per walker, large against small: 8 ms for 4,000 and 0.5 ms for 250 are both 0.002 ms
  // each, which gives 1.
  bench::PrintFigure("growth", large / 4000 / (small / 250));
  bench::PrintFigure("speedup_4_workers", large / parallel);
  bench::PrintFigure("allocations_per_step", allocations);
}
