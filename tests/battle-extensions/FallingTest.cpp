/*
 * Checks two ways in which a character comes to fall faster than normal: one hangs in the air
 * after a hover has ended, the other waits during the fall after announcing itself by a message.
 * The tests spawn a hero from a component string, step the arena until a status or state shows,
 * and then read the gravity factor, the messages and the state. The dive sits on a child entity of
 * the hero, while its messages and its gravity factor are read from the hero. Taking messages
 * empties the list, so the point at which a test takes them decides what a later look can see.
 */
#include "battle-extensions/components/Falling.h"
#include "battle-extensions/components/Flight.h"
#include "character/components/Antigravity.h"
#include "combat/components/BulletLayerMask.h"
#include "tests/battle-extensions/Field.h"

namespace Kestrova {
namespace {

using test::Heard;
using State = Mini_Skill_FallingAccelerationIComponent::State;

struct Falls : Field {
  // Takes the whole list, so messages of other names are used up too, and a second call sees only
  // what was posted after this one.
  int CountMessages(ecs::Entity entity, const std::string& name) {
    int count = 0;
    for (const Heard& heard : TakeMessages(entity)) count += heard.name == name;
    return count;
  }
};

TEST_F(Falls, AnEndedHoverHangsThenFallsFasterAndEveryLandingRearmsTheHang) {
  const ecs::Entity hero = SpawnCharacter({0, 6, 0}, "GroundMaxSpeed: 1",
                                          "EffectTargetAuthoring: 100, PhysicsGravityFactorAuthoring: {}, "
                                          "Antigravity: {cooldown: 0.2, duration: 0.2, endMessageName: Over}, "
                                          "Mini_FallingAccelerationComponent: {speed: 3, time: 0.5, resetTime: 0.5}");
  Control(hero);
  ASSERT_TRUE(StepUntil([&] { return get<AntigravityStatus>(hero).value == AntigravityStatus::Value::FallDown; }));
  EXPECT_EQ(gravityFactor(hero), 0) << "it overrides the factor that the hover's end set";
  // Drops what was posted before this point, so the count below covers the hang alone.
  TakeMessages(hero);

  // Starts at 1 because the step that reached FallDown already had the factor 0. The limit of 100
  // ends the loop if the factor never changes.
  int hanging = 1;
  while (gravityFactor(hero) == 0 && hanging < 100) {
    Step();
    ++hanging;
  }
  EXPECT_NEAR(hanging * kFrame, 0.5f, 0.05f);
  EXPECT_NEAR(CountMessages(hero, "Over"), hanging, 2) << "the end message is posted in each step of the hang";
  EXPECT_EQ(gravityFactor(hero), 3);

  ASSERT_TRUE(StepUntil([&] { return body(hero).isGrounded; }, 200));
  // The landing is followed by one more step, so that the fall can react to it before the factor
  // and the time are read.
  Step();
  EXPECT_EQ(gravityFactor(hero), 1);
  EXPECT_EQ(get<Mini_FallingAccelerationComponent>(hero).time, 0.5f);
}

struct Dives : Falls {
  // Stores the hero and the skill in the fixture, so a test may ignore the result. The doubled
  // braces come out of fmt::format as single ones; only the height and the wait vary between
  // tests.
  ecs::Entity Hero(float height, float seconds) {
    hero = SpawnCharacter({0, height, 0}, "GroundMaxSpeed: 1",
                          fmt::format("PhysicsGravityFactorAuthoring: {{}}, EffectTargetAuthoring: 10, children: [{{"
                                      "name: Skill, Mini_Skill_FallingAccelerationIComponent: "
                                      "{{startMessageName: Dive, time: {}, speed: 2, layerMask: 4}}}}]",
                                      seconds));
    // The linked list holds the root at index 0 and its children after it, so the only child is at
    // index 1.
    skill = world.Get<const ecs::LinkedEntity>(hero).at(1).entity;
    Control(hero);
    return hero;
  }
  Mini_Skill_FallingAccelerationIComponent& dive() { return get<Mini_Skill_FallingAccelerationIComponent>(skill); }

  ecs::Entity hero, skill;
};

TEST_F(Dives, AFallingCharacterAnnouncesItsDiveThenFallsFasterUntilItLands) {
  Hero(20, 0.2f);
  ASSERT_TRUE(StepUntil([&] { return dive().state == State::Down; }, 100));
  EXPECT_THAT(TakeMessages(hero), testing::ElementsAre(Heard{"Dive"}));
  EXPECT_EQ(gravityFactor(hero), 1);
  // The announcement does not change gravity yet. After 9 more steps the wait of 0.2 s is still
  // running, and the factor must turn to 2 within the next 4, so between the 10th and the 13th
  // step.
  Step(9);
  EXPECT_EQ(gravityFactor(hero), 1);
  EXPECT_TRUE(StepUntil([&] { return gravityFactor(hero) == 2; }, 4)) << "after 0.2 s";
  ASSERT_TRUE(StepUntil([&] { return body(hero).isGrounded; }, 200));
  Step();
  EXPECT_EQ(gravityFactor(hero), 1);
  EXPECT_EQ(dive().state, State::None);
}

// A flight can leave the hero dropping while its status is still Up, and such a drop must not
// start the dive. The first half shows this with a jump too slow to hover, the second with a
// flight that gets as far as Down.
TEST_F(Dives, WhileAFlightRunsOnlyItsDescentCountsAsFalling) {
  using Status = Mini_AntigravityComponent::Status;
  hero = SpawnCharacter({0, 0, 0}, "GroundMaxSpeed: 1",
                        "PhysicsGravityFactorAuthoring: {}, EffectTargetAuthoring: 10, BulletLayerMask: 3, "
                        "Mini_AntigravityComponent: {isAutoFly: true, isAutoFlyIntervalTime: 0.5, "
                        "playAnimationEndTime: 0.5, hoverTime: 2, jumpVectical: 6, layerMask: 2, bulletLayerMask: 1}, "
                        "children: [{name: Skill, Mini_Skill_FallingAccelerationIComponent: "
                        "{startMessageName: Dive, time: 0.2, speed: 2, layerMask: 4}}]");
  skill = world.Get<const ecs::LinkedEntity>(hero).at(1).entity;
  Control(hero);
  const auto flight = [&]() -> Mini_AntigravityComponent& { return get<Mini_AntigravityComponent>(hero); };

  // Too slow a rise to hover: the character drops back under gravity while its flight is still rising.
  ASSERT_TRUE(StepUntil([&] { return flight().status == Status::Up && body(hero).relativeVelocity.y < -2; }, 200));
  // Gathered in each check of the condition, because a dive that began and ended before the
  // landing would not show in the state afterwards.
  bool dived = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        dived |= dive().state != State::None;
        return flight().status == Status::Grounded;
      },
      300));
  EXPECT_FALSE(dived);
  EXPECT_TRUE(TakeMessages(hero).empty());

  // At 12 instead of 6 the next automatic flight rises fast enough to hover, and so reaches Down
  // in the air. From there the dive runs as it does without a flight: message, wait of 0.2 s, then
  // factor 2.
  flight().jumpVectical = 12;
  ASSERT_TRUE(StepUntil([&] { return flight().status == Status::Down; }, 300));
  EXPECT_FALSE(body(hero).isGrounded);
  ASSERT_TRUE(StepUntil([&] { return dive().state == State::Down; }, 5));
  EXPECT_THAT(TakeMessages(hero), testing::ElementsAre(Heard{"Dive"}));
  EXPECT_EQ(gravityFactor(hero), 1);
  Step(9);
  EXPECT_EQ(gravityFactor(hero), 1);
  EXPECT_TRUE(StepUntil([&] { return gravityFactor(hero) == 2; }, 4)) << "after 0.2 s";
  ASSERT_TRUE(StepUntil([&] { return body(hero).isGrounded; }, 100));
  Step();
  EXPECT_EQ(gravityFactor(hero), 1);
  EXPECT_EQ(dive().state, State::None);
}

TEST_F(Dives, LandingDuringTheWaitEndsItWithoutFasterGravity) {
  // A fall from a height of 1 is over before the wait of 1 s, so the landing comes first and the
  // factor never gets to 2.
  Hero(1, 1);
  ASSERT_TRUE(StepUntil([&] { return dive().state == State::Down; }, 100));
  ASSERT_TRUE(StepUntil([&] { return body(hero).isGrounded; }, 200));
  Step();
  EXPECT_EQ(dive().state, State::None);
  EXPECT_EQ(gravityFactor(hero), 1);
}

TEST_F(Dives, MatchingBulletLayersFreezeIt) {
  Hero(20, 0.2f);
  // The layers 4 share a bit with the dive's layerMask 4, which holds it in None. The hero with a
  // flight above has the layers 3, and 3 & 4 is 0, so there the dive runs.
  world.Add(hero, BulletLayerMask{.value = 4});
  Step(60);
  EXPECT_EQ(dive().state, State::None);
  EXPECT_TRUE(TakeMessages(hero).empty());
}

}  // namespace
}  // namespace Kestrova
