/*
 * Drops a coin near a player and steps the arena until the coin reaches a given pickup status,
 * then checks its place, messages, gravity and removal. Coin and Hero spawn the two bodies, and
 * StepUntilIt ties them to the status that the coin's trigger sets off.
 */
#include "combat/components/Pickable.h"

#include "engine/physics/dynamics/Motion.h"
#include "tests/support/arena/Arena.h"

namespace Kestrova {
namespace {

using test::Heard;
using testing::ElementsAre;
using enum PickableStatus::Value;

struct Pickups : testing::Test, test::Arena {
  ecs::Entity Coin(const std::string& settings) {
    return Spawn(R"(position: [2, 0.1, 0], BodyAuthoring: {kind: Dynamic, belongsTo: Pickup, parts: [
        {sphere: 0.1, collidesWith: Ground}, {sphere: 3, collidesWith: Player, response: Trigger}]},
        PickableAuthoring: )" +
                 settings);
  }
  ecs::Entity Hero() {
    return Spawn("position: [0, 1, 0], BodyAuthoring: {kind: Kinematic, sphere: 0.5, belongsTo: Player}");
  }
  // Gives up after 200 steps and returns false, so callers assert on it before they rely on the
  // state.
  bool StepUntilIt(ecs::Entity coin, PickableStatus::Value state) {
    return StepUntil([&] { return world.Get<PickableStatus>(coin).value == state; }, 200);
  }
};

TEST_F(Pickups, WaitsThenFollowsItsPickerAndLingersOncePicked) {
  const ecs::Entity coin =
      Coin("{speed: 10, startTime: 0.5, pickedUpTime: 0.3, startMessageName: Hop, messageName: Ding}");
  Step(10);
  EXPECT_FALSE(world.IsOn<PickableStatus>(coin));

  const ecs::Entity hero = Hero();
  ASSERT_TRUE(StepUntilIt(coin, Start));
  // The picker leaves during the 0.5 s of startTime. After 0.4 s the coin must still lie at x = 2.
  position(hero).x = -8;
  StepSeconds(0.4f);
  EXPECT_NEAR(position(coin).x, 2, 0.01f);
  EXPECT_THAT(TakeMessages(coin), ElementsAre(Heard{"Hop"}));

  ASSERT_TRUE(StepUntilIt(coin, Picked));
  EXPECT_LE(glm::distance(position(coin), position(hero)), 0.2f);
  EXPECT_EQ(world.Get<PickableStatus>(coin).entity, hero);
  StepSeconds(0.2f);
  EXPECT_THAT(TakeMessages(coin), ElementsAre(Heard{"Ding"}));
  // Together the two waits make 0.4 s, past the pickedUpTime of 0.3; after the first 0.2 s the
  // coin still existed to be heard.
  StepSeconds(0.2f);
  EXPECT_FALSE(world.Exists(coin));
}

TEST_F(Pickups, FallsWhenItsPickerIsGoneAndFliesToTheNext) {
  const ecs::Entity coin = Coin("{speed: 2}");
  const ecs::Entity hero = Hero();
  ASSERT_TRUE(StepUntilIt(coin, Move));
  EXPECT_EQ(world.Get<physics::GravityFactor>(coin).value, 0);
  world.Destroy(hero);
  ASSERT_TRUE(StepUntilIt(coin, None));
  EXPECT_EQ(world.Get<physics::GravityFactor>(coin).value, 1);

  Hero();
  ASSERT_TRUE(StepUntilIt(coin, Picked));
  Step();
  EXPECT_FALSE(world.Exists(coin));
}

}  // namespace
}  // namespace Kestrova
