/*
 * Runs small systems through the schedule and reads their order from a string of letters. Each
 * Says system appends its letter to a global Trace, and Frame steps the engine once and takes the
 * string, leaving it empty for the next call. Other systems here demand components or throw, to
 * show when a system is skipped and what a failure does to the rest.
 */
#include "engine/ecs/Schedule.h"

#include "engine/core/Time.h"
#include "tests/engine/ecs/EcsFixture.h"

namespace engine::ecs {
namespace {

struct Trace {
  std::string letters;
};

template <char kLetter>
class Says : public System {
 public:
  void OnUpdate(Context& context) override {
    Global<Trace>().letters += kLetter;
    elapsedTime = context.elapsedTime;
    deltaTime = context.deltaTime;
  }

  double elapsedTime = 0;
  float deltaTime = 0;
};

// Inherits its update from Says, so a "d" appears only in frames where a Number exists and armed_
// has a match.
class Demanding final : public Says<'d'> {
 public:
  Demanding() {
    Require<Number>();
    Require(armed_);
  }

 private:
  Query<Armed> armed_;
};

// Throws from its update as long as the world has no Number, because Singleton needs one.
class Failing final : public System {
 public:
  void OnUpdate(Context& context) override { context.world.Singleton<Number>(); }
};

class ScheduleTest : public EcsFixture {
 protected:
  std::string Frame(float delta = test::TestEngine::kFrame) {
    engine.Step(1, delta);
    return std::exchange(Global<Trace>().letters, {});
  }

  Schedule& schedule = Get<Schedule>();
};

// Systems are added in nearly reverse order, so the alphabet can come only from the placement
// rules. g and h tie and keep their order of registration; j names i before i is added; waiting
// for a system that is never registered has no effect.
TEST_F(ScheduleTest, SystemsRunByPhaseBandConstraintAndRegistration) {
  schedule.Add<Says<'l'>, PresentationPhase>();
  schedule.Add<Says<'k'>>().Last();
  schedule.Add<Says<'j'>>().After<Says<'i'>>();
  schedule.Add<Says<'i'>, TransformPhase>();
  schedule.Add<Says<'g'>>().After<class NeverRegistered>();
  schedule.Add<Says<'h'>>();
  schedule.Add<Says<'f'>, AfterPhysicsPhase>();
  schedule.Add<Says<'e'>, CharacterPhysicsPhase>();
  schedule.Add<Says<'d'>, FixedStepPhase>();
  schedule.Add<Says<'c'>>().First();
  schedule.Add<Says<'b'>>().First().Before<Says<'c'>>();
  schedule.Add<Says<'a'>, InitializationPhase>();
  EXPECT_EQ(Frame(), "abcdefghijkl");
}

TEST_F(ScheduleTest, ContradictingPlacementsAreReportedByName) {
  // First puts Failing ahead of the unbanded Demanding while After puts it behind. The conflict
  // surfaces when the phase runs, not when the systems are added.
  schedule.Add<Failing>().First().After<Demanding>();
  schedule.Add<Demanding>();
  EXPECT_THAT([&] { schedule.Run<SimulationPhase>(); },
              testing::ThrowsMessage<Error>("Failing must run both before and after Demanding"));
}

TEST_F(ScheduleTest, TheFixedPhaseRunsOncePerStepDueAtTheStepsTime) {
  schedule.Add<Says<'x'>, FixedStepPhase>();
  schedule.Add<Says<'f'>>();
  EXPECT_EQ(Frame(0.015f), "f");
  // With steps of 0.02, the first frame's 0.015 owes none. Adding 0.05 makes 0.065, which owes
  // three and leaves 0.005 over.
  EXPECT_EQ(Frame(0.05f), "xxxf");
  // Widening the float keeps its rounding, so the exact comparison holds where 3 * 0.02 would not.
  EXPECT_EQ(schedule.Get<Says<'x'>>().elapsedTime, 3 * double{0.02f});
  EXPECT_EQ(schedule.Get<Says<'x'>>().deltaTime, 0.02f);
  EXPECT_EQ(schedule.Get<Says<'f'>>().deltaTime, 0.05f);
  Time::set_scale(0);
  EXPECT_EQ(Frame(0.05f), "f");
}

TEST_F(ScheduleTest, ASystemWaitsForAllItRequires) {
  schedule.Add<Demanding>();
  const Entity entity = world.Create(Armed{});
  EXPECT_EQ(Frame(), "");
  world.Add(entity, Number{});
  EXPECT_EQ(Frame(), "d");
  world.Switch<Armed>(entity, false);
  EXPECT_EQ(Frame(), "");
}

TEST_F(ScheduleTest, AFailingSystemIsLoggedAndTheOthersRun) {
  schedule.Add<Failing>();
  schedule.Add<Says<'a'>>();
  // The exception must not keep the system registered after it from running.
  EXPECT_EQ(Frame(), "a");
  EXPECT_THAT(test::TakeErrors("Failing: the entity has no Number"), SizeIs(1));
}

}  // namespace
}  // namespace engine::ecs
