/*
 * Checks how a bouncing character answers its landings: the speed it leaves with, its layer mask
 * and the messages it posts. The fixture lets the ball settle, Land writes the state of a fall
 * straight into its component, and the next fixed step acts on that. NextBounce then follows the
 * flights that come of it.
 */
#include <optional>

#include "battle-extensions/components/Bound.h"
#include "combat/components/BulletLayerMask.h"
#include "tests/battle-extensions/Field.h"

namespace Kestrova {
namespace {

using test::Heard;
using testing::ElementsAre;
using testing::IsEmpty;

struct Bounces : Field {
  ecs::Entity Ball(float coefficient) {
    ball = SpawnCharacter({0, 0, 0}, "GroundMaxSpeed: 1",
                          fmt::format("BulletLayerMask: 7, MiniBoundReadOnlyComponent: {{coefficient: {}, "
                                      "unActionValue: 2, moreHeight: 3, layerMastAddValue: 6, layerMastCutValue: 3, "
                                      "spEffectOpenName: Open, spEffectCloseName: Close}}",
                                      coefficient));
    // The ball has to rest on the ground first, since Land only pretends that it has fallen.
    Step(5);
    EXPECT_TRUE(body(ball).isGrounded);
    return ball;
  }

  /// As if it had just come down at this speed.
  void Land(float speed) {
    auto& bound = get<MiniBoundComponent>(ball);
    bound.isSkyToGround = true;
    bound.lastDetialVelocity = {0, -speed, 0};
  }

  struct Bounce {
    float landing, leaving;
  };
  /// Steps until it comes down and leaves again, within the frame of the landing; none when it stays down.
  std::optional<Bounce> NextBounce() {
    for (int frame = 0; frame < 300; ++frame) {
      // The direction is sampled before the step, because landing and leaving happen inside one
      // step and no frame shows the ball at rest between them.
      const bool wasFalling = body(ball).relativeVelocity.y <= 0;
      Step();
      if (body(ball).isGrounded && body(ball).relativeVelocity.y == 0) return std::nullopt;
      if (wasFalling && body(ball).relativeVelocity.y > 0) {
        // The landing speed is stored as a downward velocity, so it is negated to compare with the
        // leaving speed.
        return Bounce{-get<MiniBoundComponent>(ball).lastDetialVelocity.y, body(ball).relativeVelocity.y};
      }
    }
    return std::nullopt;
  }

  int layers() { return get<BulletLayerMask>(ball).value; }

  ecs::Entity ball;
};

TEST_F(Bounces, EachLandingLeavesWithAShareOfItsSpeedUntilItIsTooSlow) {
  Ball(0.6f);
  Land(10);
  Step();
  EXPECT_FALSE(body(ball).isGrounded);
  // The share is 0.6, so a landing at 10 leaves at 6.
  EXPECT_FLOAT_EQ(body(ball).relativeVelocity.y, 6);

  int bounces = 0;
  while (const auto bounce = NextBounce()) {
    EXPECT_NEAR(bounce->leaving, 0.6f * bounce->landing, 1e-4f);
    EXPECT_GE(bounce->landing, 2);
    ++bounces;
  }
  EXPECT_EQ(bounces, 2);
  EXPECT_TRUE(body(ball).isGrounded) << "a landing below 2 stays down";
  EXPECT_EQ(layers(), 7) << "never high enough for the air set";
  EXPECT_THAT(TakeMessages(ball), IsEmpty());
}

TEST_F(Bounces, AHighFlightTakesTheAirSetAnnouncesItsTopAndDropsItOnLanding) {
  Ball(1);
  Land(15);
  ASSERT_TRUE(StepUntil([&] { return get<MiniBoundComponent>(ball).isAddLayerMask; }, 100));
  // The air set adds 6 and cuts 3: (7 | 6) & ~3 is 4.
  EXPECT_EQ(layers(), 4);
  EXPECT_THAT(TakeMessages(ball), IsEmpty());
  // The opening message belongs to the top of the flight, so it is due once the speed turns
  // downward and not when the mask changes.
  ASSERT_TRUE(StepUntil([&] { return body(ball).relativeVelocity.y < 0; }, 100));
  EXPECT_THAT(TakeMessages(ball), ElementsAre(Heard{"Open"}));

  ASSERT_TRUE(NextBounce());
  // The ground set works the other way round, adding 3 and cutting 6, which turns 4 into 1.
  EXPECT_EQ(layers(), (4 | 3) & ~6) << "the ground set gives back its own bits";
  EXPECT_THAT(TakeMessages(ball), ElementsAre(Heard{"Close"}));

  ASSERT_TRUE(StepUntil([&] { return get<MiniBoundComponent>(ball).isAddLayerMask; }, 100));
  EXPECT_EQ(layers(), 4) << "and the next high flight takes the air set again";
}

TEST_F(Bounces, ALandingBeforeTheTopKeepsTheAirSet) {
  Ball(0.6f);
  auto& bound = get<MiniBoundComponent>(ball);
  // The flag is set by hand without a flight, so the mask is still 7. Had the landing applied the
  // ground set, it would be (7 | 3) & ~6, which is 1.
  bound.isAddLayerMask = true;
  Land(1);
  Step();
  EXPECT_TRUE(get<MiniBoundComponent>(ball).isAddLayerMask);
  EXPECT_EQ(layers(), 7);
  EXPECT_THAT(TakeMessages(ball), IsEmpty());
}

TEST_F(Bounces, AFrameWithoutAFixedStepChangesNothing) {
  Ball(0.6f);
  Land(10);
  // The first 0.005 seconds reach no fixed step, so the landing stays pending; the next 0.015
  // complete one, and the ball leaves.
  Step(1, 0.005f);
  EXPECT_TRUE(body(ball).isGrounded);
  EXPECT_TRUE(get<MiniBoundComponent>(ball).isSkyToGround);
  Step(1, 0.015f);
  EXPECT_FALSE(body(ball).isGrounded);
}

}  // namespace
}  // namespace Kestrova
