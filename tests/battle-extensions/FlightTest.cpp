/*
 * Drives a flight through its statuses, from the wait on the ground over rise and hover to the
 * descent and the next start, and checks times, gravity, messages and the effect of companions.
 * Flight times are counted from the jump, so the automatic wait is taken off the timer. The hero's
 * bullet layers switch the flight on, and tests change them in mid-flight to switch it off.
 * Statuses have to be awaited in the order in which the flight passes them, since a wait for one
 * already passed runs on into the next flight or fails.
 */
#include "battle-extensions/components/Flight.h"
#include "combat/components/BulletLayerMask.h"
#include "combat/components/EffectTarget.h"
#include "engine/core/Time.h"
#include "tests/battle-extensions/Field.h"

namespace Kestrova {
namespace {

using test::Heard;
using testing::ElementsAre;
using testing::IsEmpty;
using Status = Mini_AntigravityComponent::Status;

// Gives each event its own name, so that a test can compare the whole list and with it the order.
// A full flight posts Rise, Lift, Hover, End, Land; Lose comes when the layers switch the flight
// off.
constexpr const char* kMessages =
    "startMessageName: Rise, hoverMessageName: Hover, endMessageName: End, loseEffectMessageName: Lose, "
    "parentStartMessageName: Lift, parentEndMessageName: Land";

struct Flights : Field {
  /// A hero whose flight is switched on while its bullet layers hold both 1 and 2.
  ecs::Entity Hero(const std::string& flight, const std::string& children = "[]") {
    // The layers 3 hold the bit 2 of layerMask and the bit 1 of bulletLayerMask, so the flight is
    // on from the start.
    hero = SpawnCharacter({0, 0, 0}, "GroundMaxSpeed: 1, AirMaxSpeed: 4",
                          fmt::format("EffectTargetAuthoring: 100, PhysicsGravityFactorAuthoring: {{}}, "
                                      "BulletLayerMask: 3, children: {},"
                                      "Mini_AntigravityComponent: {{layerMask: 2, bulletLayerMask: 1, {}, {}}}",
                                      children, kMessages, flight));
    Control(hero);
    return hero;
  }

  Mini_AntigravityComponent& flight() { return get<Mini_AntigravityComponent>(hero); }
  // The timer also runs through the wait before the jump. With a wait of 2 s, a timer of 2.3 means
  // 0.3 s of flight.
  float flightTime() { return flight().timer - flight().isAutoFlyIntervalTime; }

  /// Steps until the flight reaches a status, and answers its flight time then.
  float FlightTimeAt(Status status) {
    // EXPECT instead of ASSERT, because ASSERT can only be used in a function that returns void.
    // After a failure the test therefore goes on with the time of whatever status was reached.
    EXPECT_TRUE(StepUntil([&] { return flight().status == status; }, 500)) << static_cast<int>(status);
    return flightTime();
  }

  ecs::Entity hero;
};

TEST_F(Flights, AnAutomaticFlightRisesHoversAndComesDownOnTime) {
  Hero(
      "isAutoFly: true, isAutoFlyIntervalTime: 2, playParentAnimationTime: 0.3, playAnimationEndTime: 0.5, "
      "hoverTime: 3, jumpVectical: 12, invincibleTime: 0.4");
  EXPECT_NEAR(FlightTimeAt(Status::ConfirmUp), 0, 0.03f) << "jumps 2 s after it stood";
  EXPECT_FALSE(body(hero).isGrounded);
  EXPECT_NEAR(FlightTimeAt(Status::Up), 0.3f, 0.03f);
  FlightTimeAt(Status::Hover);
  EXPECT_EQ(gravityFactor(hero), 0);
  EXPECT_GT(get<ecs::LocalTransform>(hero).position.y, 2);

  // The descent begins playAnimationEndTime before the hover time is over: 3 - 0.5 = 2.5. Down
  // then follows at the full 3 s.
  EXPECT_NEAR(FlightTimeAt(Status::ConfirmDown), 2.5f, 0.03f);
  EXPECT_FALSE(body(hero).isGrounded) << "it hangs, drifting only at the speed with which the hover began";
  EXPECT_NEAR(FlightTimeAt(Status::AnimationDown), 2.7f, 0.03f);
  EXPECT_NEAR(get<EffectTarget>(hero).invincibleTime, 0.4f, 0.03f);
  EXPECT_NEAR(FlightTimeAt(Status::Down), 3, 0.03f);
  // Gravity is read one step after Down is first seen, when the factor is back at 1.
  Step();
  EXPECT_EQ(gravityFactor(hero), 1);
  FlightTimeAt(Status::Grounded);
  EXPECT_EQ(flight().timer, 0);
  EXPECT_THAT(TakeMessages(hero),
              ElementsAre(Heard{"Rise"}, Heard{"Lift"}, Heard{"Hover"}, Heard{"End"}, Heard{"Land"}));

  EXPECT_NEAR(FlightTimeAt(Status::ConfirmUp), 0, 0.03f) << "and again";
}

TEST_F(Flights, ASlowRiseGivesNoHover) {
  Hero("isAutoFly: true, playParentAnimationTime: 0.1, playAnimationEndTime: 0.5, hoverTime: 2, jumpVectical: 6");
  FlightTimeAt(Status::Up);
  // After 60 steps the hero stands on the ground again, yet the status is still Up: landing alone
  // does not end the flight. It ends later, with End and Land but without Hover.
  Step(60);
  EXPECT_EQ(flight().status, Status::Up);
  EXPECT_TRUE(body(hero).isGrounded);
  EXPECT_EQ(gravityFactor(hero), 1);
  FlightTimeAt(Status::Grounded);
  EXPECT_THAT(TakeMessages(hero), ElementsAre(Heard{"Rise"}, Heard{"Lift"}, Heard{"End"}, Heard{"Land"}));
}

TEST_F(Flights, AManualFlightWaitsForTheCharactersOwnJump) {
  Hero("playParentAnimationTime: 0.1, playAnimationEndTime: 0.2, hoverTime: 1, jumpVectical: 12");
  // Without isAutoFly the flight goes to Up with no jump of its own and no time on its timer. It
  // stays there until the character jumps, and returns there after landing.
  EXPECT_NEAR(FlightTimeAt(Status::Up), 0, 0.001f);
  Step(30);
  EXPECT_EQ(flight().status, Status::Up);
  EXPECT_EQ(flight().timer, 0) << "the timer stands while it waits";

  body(hero).Jump(12);
  FlightTimeAt(Status::Hover);
  // The same rule as in the automatic flight: 1 - 0.2 = 0.8.
  EXPECT_NEAR(FlightTimeAt(Status::ConfirmDown), 0.8f, 0.03f);
  FlightTimeAt(Status::Grounded);
  Step();
  EXPECT_EQ(flight().status, Status::Up);
}

TEST_F(Flights, TakesEffectByTheCharactersLayersOrElseByItsOwnMasks) {
  struct Case {
    int layers, layerMask, bulletLayerMask, superBulletLayerMask;
    bool on;
  };
  // 3 holds both 2 and 1, so the flight is on; 1 lacks the 2. 10 is 8 + 2, so it has layerMask's
  // bit and, in place of bulletLayerMask's 1, the super mask's 8. 4 matches no mask, and then the
  // flight's own two masks decide: 2 & 1 is 0, so off, while 3 & 1 is 1, so on.
  for (const Case& c : {Case{3, 2, 1, 0, true}, Case{1, 2, 1, 0, false}, Case{10, 2, 1, 8, true},
                        Case{4, 2, 1, 0, false}, Case{4, 3, 1, 0, true}}) {
    const ecs::Entity character = SpawnCharacter(
        {0, 0, 0}, "GroundMaxSpeed: 1",
        fmt::format("PhysicsGravityFactorAuthoring: {{}}, BulletLayerMask: {}, Mini_AntigravityComponent: "
                    "{{layerMask: {}, bulletLayerMask: {}, superBulletLayerMask: {}, takeEffectMessageName: On}}",
                    c.layers, c.layerMask, c.bulletLayerMask, c.superBulletLayerMask));
    Step(3);
    const bool on = get<Mini_AntigravityComponent>(character).status != Status::None;
    EXPECT_EQ(on, c.on) << c.layers << " " << c.layerMask << " " << c.bulletLayerMask << " " << c.superBulletLayerMask;
    EXPECT_EQ(TakeMessages(character).size(), c.on ? 1u : 0u);
    // Clears the spot, as the next case spawns its character at the same point.
    world.Destroy(character);
  }
}

TEST_F(Flights, SwitchingTheLayersOffWhileHoveringRestoresGravityAtOnce) {
  Hero("isAutoFly: true, playAnimationEndTime: 0.5, hoverTime: 5, jumpVectical: 12");
  FlightTimeAt(Status::Hover);
  TakeMessages(hero);
  // 1 lacks the bit 2 of layerMask, and the flight's own masks 2 and 1 share no bit, so neither
  // way of switching it on is left.
  get<BulletLayerMask>(hero).value = 1;
  Step();
  EXPECT_EQ(flight().status, Status::None);
  EXPECT_EQ(gravityFactor(hero), 1);
  EXPECT_THAT(TakeMessages(hero), ElementsAre(Heard{"End"}, Heard{"Lose"}));
  Step(10);
  EXPECT_EQ(flight().status, Status::None);
  EXPECT_THAT(TakeMessages(hero), IsEmpty());
}

TEST_F(Flights, CompanionsScaleTheHoverAndTheAirSpeedOnlyOutsideASuperFlight) {
  // The super mask 2 is among the hero's layers 3, which makes this a super flight. Both
  // companions then have no effect: the hover time stays 2 and the air speed 4.
  Hero("isAutoFly: true, playAnimationEndTime: 0.5, hoverTime: 2, jumpVectical: 12, superBulletLayerMask: 2",
       "[{name: Wings, Mini_SetParentSpeedComponent: 0.5}, "
       "{name: Charm, BulletLayerMask: 1, Mini_BuildToHoverTimeComponent: {time: 2, bulletLayerMask: 1}}]");
  // Index 0 is the hero and 1 is Wings, so the second child is at 2.
  const ecs::Entity charm = world.Get<const ecs::LinkedEntity>(hero).at(2).entity;
  Step(5);
  EXPECT_EQ(flight().hoverTime, 2);
  FlightTimeAt(Status::Hover);
  EXPECT_EQ(get<ThirdPersonCharacterComponent>(hero).AirMaxSpeed, 4);

  // Ends the super flight in mid-hover, and both factors act in the next step: the hover time
  // becomes 2 * 2 = 4 and the air speed 4 * 0.5 = 2.
  flight().superBulletLayerMask = 0;
  Step();
  EXPECT_EQ(flight().hoverTime, 4);
  EXPECT_TRUE(get<Mini_BuildToHoverTimeComponent>(charm).isChange);
  EXPECT_EQ(get<ThirdPersonCharacterComponent>(hero).AirMaxSpeed, 2);
  FlightTimeAt(Status::Down);
  Step();
  EXPECT_EQ(get<ThirdPersonCharacterComponent>(hero).AirMaxSpeed, 4);
  Step(5);
  EXPECT_EQ(flight().hoverTime, 4) << "the factor acts once";
}

TEST_F(Flights, APauseInTheScaledStatesScalesTheAirSpeedOnceAndLosesNothing) {
  Hero("isAutoFly: true, playAnimationEndTime: 0.5, hoverTime: 5, jumpVectical: 12",
       "[{name: Wings, Mini_SetParentSpeedComponent: 0.5}]");
  FlightTimeAt(Status::ConfirmHover);
  // With time stopped the steps still run and the status still moves on to Hover. Halving the
  // speed in each of these 5 steps would leave 4 / 32 = 0.125; it must be halved once, to 2.
  engine::Time::set_scale(0);
  Step(5);
  EXPECT_EQ(flight().status, Status::Hover);
  EXPECT_EQ(get<ThirdPersonCharacterComponent>(hero).AirMaxSpeed, 2);
  // The scale is static state of the engine, not of this hero, so it is set back before the flight
  // is switched off.
  engine::Time::set_scale(1);
  get<BulletLayerMask>(hero).value = 1;
  Step(2);
  EXPECT_EQ(get<ThirdPersonCharacterComponent>(hero).AirMaxSpeed, 4);
}

TEST_F(Flights, TheAirSpeedComesBackAfterASingleScaledFrame) {
  Hero("isAutoFly: true, playAnimationEndTime: 0.5, hoverTime: 5, jumpVectical: 12",
       "[{name: Wings, Mini_SetParentSpeedComponent: 0.5}]");
  FlightTimeAt(Status::Hover);
  // Switches the flight off right after the hover is first seen, so the speed is scaled only
  // briefly. The original 4 must be known by then, or there would be nothing to restore.
  get<BulletLayerMask>(hero).value = 1;
  Step();
  EXPECT_EQ(flight().status, Status::None);
  Step();
  EXPECT_EQ(get<ThirdPersonCharacterComponent>(hero).AirMaxSpeed, 4);
}

}  // namespace
}  // namespace Kestrova
