/*
 * Runs LocatorAuthoring schedules and checks where the entity stands, which way it faces and what
 * it posts after a set number of frames. The walking tests spawn from inline text, step the
 * arena's clock and read the components, so the frame lengths decide the expected numbers. The
 * last test checks that bad settings of several components are refused at spawn.
 */
#include "character/components/Locator.h"
#include "character/components/LookAt.h"
#include "combat/components/Delays.h"
#include "engine/core/Time.h"
#include "tests/character/Playground.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using Locator = Playground;
using Authoring = Playground;

// The floats travel as raw int bits, so a match is exact to the bit and -0 would not equal 0.
test::Heard Axis(const std::string& name, float x, float z) {
  return {name, {{0, std::bit_cast<int>(x)}, {1, std::bit_cast<int>(z)}}};
}

TEST_F(Locator, LoopsOnScheduleAndFinishesEachMoveBeforeTheNext) {
  const ecs::Entity patroller = Spawn(R"(LocatorAuthoring: {speed: 4, cooldown: 3,
      areas: [{min: [8, 0, 0], max: [8, 0, 0]}, {min: [8, 0, 3], max: [8, 0, 3]}],
      messages: [{name: Walk, type: Bold}, {name: Wave}],
      actions: [{startTime: 2, areaIndices: [0], messageIndices: [0]},
                {time: 1.5, areaIndices: [1], direction: Backward},
                {time: 1, messageIndices: [1]}]})");
  // The schedule counts from the end of this first step, at 0.07 s, so the walk is due at 2.07 s.
  // After 29 steps it is 2.03 s and nothing has moved; after 44 it is 3.08 s, and 1.01 s at speed
  // 4 gives 4.04.
  Step(1, 0.07f);
  Step(28, 0.07f);
  EXPECT_THAT(position(patroller), Near({}));
  Step(15, 0.07f);
  EXPECT_THAT(position(patroller), Near({4.04f, 0, 0}));
  EXPECT_THAT(forward(patroller), Near(engine::kRight));
  Step(15, 0.07f);
  EXPECT_THAT(position(patroller), Near({8, 0, 0}, 1e-4f));
  EXPECT_THAT(TakeMessages(patroller), ElementsAre(Axis("Walk", 1, 0), Axis("Walk", 0, 0)));

  // The first move ends at 4.07 s. The next walk to area 0 follows 1.5 + 1 + 3 + 2 = 7.5 s later,
  // at 11.57 s, and this stops just short of it. Another 0.54 s leaves half a second of walking,
  // from z 3 to 1.
  StepSeconds(7.4f);
  EXPECT_THAT(position(patroller), Near({8, 0, 3}, 1e-4f));
  EXPECT_THAT(forward(patroller), Near(-engine::kForward));
  EXPECT_THAT(TakeMessages(patroller), ElementsAre(Axis("Wave", 0, 0)));
  StepSeconds(0.54f);
  EXPECT_THAT(position(patroller), Near({8, 0, 1}));
}

TEST_F(Locator, WalksACharacterPausesUnderStunAndSuspendsLooking) {
  const ecs::Entity patroller = SpawnCharacter({}, "GroundMaxSpeed: 1", R"(
      ThirdPersonCharacterLookAt: {}, LookAtTarget: {}, LocatorAuthoring: {cooldown: 99,
        areas: [{min: [-6, 0, -1], max: [-5, 0, 1]}], actions: [{time: 2, areaIndices: [0]}]})");
  StepSeconds(1);
  EXPECT_FALSE(world.IsOn<LookAtTarget>(patroller));
  EXPECT_LT(forward(patroller).x, -0.9);

  DelayTime::Append(world.Add<DelayTime>(patroller), engine::Time::now(), 1);
  StepSeconds(0.9f);
  EXPECT_THAT(body(patroller).relativeVelocity, Near({}));
  // The area begins at x -5, so the stun has caught the character on its way and the walk must
  // resume afterwards.
  EXPECT_GT(position(patroller).x, -3.1);
  StepSeconds(2);
  EXPECT_TRUE((engine::Bounds{{-6, 0, -1}, {-5, 0, 1}}.Expanded(0.1f).Contains(position(patroller))));
  EXPECT_TRUE(world.IsOn<LookAtTarget>(patroller));
  EXPECT_FALSE(IsFacing(world.Get<ThirdPersonCharacterLookAt>(patroller).direction));
}

TEST_F(Locator, PutsOffItsNextActionUntilTheEndOfAStun) {
  const ecs::Entity patroller = Spawn(R"(LocatorAuthoring: {cooldown: 99, areas: [{min: [4, 0, 0], max: [4, 0, 0]}],
      actions: [{startTime: 1, time: 1, areaIndices: [0]}]})");
  Step(1, 0.07f);
  const double stunEnd = engine::Time::now() + 1.5;
  DelayTime::Append(world.Add<DelayTime>(patroller), engine::Time::now(), 1.5f);
  // At 1.47 s the start time has passed but the stun lasts until 1.57 s. The walk then counts from
  // that exact moment, not from the next frame: at 1.68 s it has gone 4 * 0.11 = 0.44.
  Step(20, 0.07f);
  EXPECT_THAT(position(patroller), Near({}));
  Step(3, 0.07f);
  EXPECT_NEAR(position(patroller).x, 4 * (engine::Time::now() - stunEnd), 1e-3)
      << "it walks from the end of the stun on";
}

TEST_F(Authoring, RefusesWhatCannotWork) {
  std::string points;
  for (int i = 0; i < 29; ++i) points += "0, ";
  // The second string is a piece of the expected message, so a refusal for another reason fails
  // too. 29 points are one over the limit.
  const std::pair<std::string, std::string> cases[] = {
      {"LocatorAuthoring: {speed: 0, actions: []}", "positive speed"},
      {"LocatorAuthoring: {areas: [{}], actions: [{areaIndices: [1]}]}", "no area 1"},
      {"LocatorAuthoring: {messages: [{name: A}], actions: [{messageIndices: [-1]}]}", "no message -1"},
      {"LocatorAuthoring: {actions: [{time: -1}]}", "negative"},
      {"BezierAuthoring: {points: [" + points + "]}", "at most 28"},
      {"BezierAuthoring: {speed: 0}", "positive speed"},
      {"FollowTargetAuthoring: {distances: [[3, 5], [1, 0]]}", "ascend"},
      {"FollowTargetParent: this", "itself"},
      {"LookAt: {layerMask: Enemy, minDistance: 5, maxDistance: 2}", "above"},
      {"OrbitCameraAuthoring: {MinDistance: 20}", "above"},
      {"Antigravity: {duration: -1}", "negative"},
      {"ThirdPersonCharacterComponent: {AirDrag: -50}", "negative"},
      {"ThirdPersonCharacterComponent: {JumpSpeed: -5}", "negative"}};
  for (const auto& c : cases) {
    EXPECT_THAT([&] { Spawn(c.first); }, testing::ThrowsMessage<engine::Error>(testing::HasSubstr(c.second)));
  }
}

}  // namespace
}  // namespace Kestrova
