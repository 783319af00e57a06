/*
 * Runs the small reaction components against a controlled hero and checks what they leave behind
 * after a known number of steps: messages, switched components, transforms and surviving entities.
 * The fixture puts the hero on the ground at the origin, and each test then adds one or more
 * reacting entities, often as children of the hero. Timing is judged by counting steps; the counts
 * fit steps of 0.02 s. Messages are drained as they are read, so the place of a read decides which
 * stretch of time an expectation covers.
 */
#include "battle-extensions/components/Facing.h"
#include "battle-extensions/components/StateMessages.h"
#include "battle-extensions/components/Windows.h"
#include "character/components/LookAt.h"
#include "character/components/MainCamera.h"
#include "combat/components/Bullet.h"
#include "combat/components/EffectTarget.h"
#include "presentation/components/Message.h"
#include "tests/battle-extensions/Field.h"
#include "tests/support/Near.h"

namespace Kestrova {
namespace {

using test::Heard;
using testing::ElementsAre;
using testing::IsEmpty;

auto Near(glm::vec3 expected, float tolerance = 0.03f) { return test::IsNearPoint(expected, tolerance); }
engine::FixedString128 Name(const char* text) { return engine::FixedString128(text); }

struct Reactions : Field {
  Reactions() {
    hero = SpawnCharacter({0, 0, 0}, "GroundMaxSpeed: 1", "EffectTargetAuthoring: 100, ThirdPersonCharacterLookAt: {}");
    Control(hero);
    Step(3);
  }

  /// Steps until the hero has jumped at this speed and landed again.
  void Jump(float speed) {
    // A failed ASSERT leaves only this helper, and the calling test goes on after it, so the first
    // failure reported is the one to look at.
    body(hero).Jump(speed);
    ASSERT_TRUE(StepUntil([&] { return body(hero).isGrounded; }, 300));
    Step(3);
  }
  // Reading takes the messages away: a second call lists only what arrived since the first, which
  // the tests use to show that nothing is told twice.
  std::vector<std::string> Names(ecs::Entity entity) {
    std::vector<std::string> names;
    for (const Heard& heard : TakeMessages(entity)) names.push_back(heard.name);
    return names;
  }

  ecs::Entity hero;
};

TEST_F(Reactions, LookersClaimOneTargetEachAndTrailItFacingItsWay) {
  const ecs::Entity target = Spawn("position: [-1, 0, 0], Mini_LookAtTargetFlagComponent: {}");
  const ecs::Entity first = Spawn("position: [9, 0, 9], Mini_LookAtTargetComponent: {}");
  const ecs::Entity second = Spawn("position: [9, 0, 9], Mini_LookAtTargetComponent: {}");
  Step();
  EXPECT_EQ(get<Mini_LookAtTargetComponent>(first).entity, target);
  EXPECT_FALSE(get<Mini_LookAtTargetComponent>(second).entity);
  EXPECT_THAT(get<ecs::LocalTransform>(first).position, Near({9, 0, 9})) << "no trail yet";

  get<ecs::LocalTransform>(target).position = {1, 0, 0};
  Step();
  // The looker stands where the target stood before its move, at x = -1, and faces along that
  // move, from -1 to 1, which is +X.
  EXPECT_THAT(get<ecs::LocalTransform>(first).position, Near({-1, 0, 0}));
  EXPECT_THAT(get<ecs::LocalTransform>(first).forward(), Near({1, 0, 0}));
  get<ecs::LocalTransform>(target).position = {1.03f, 0, 0};
  Step(2);
  EXPECT_THAT(get<ecs::LocalTransform>(first).position, Near({1.03f, 0, 0}));
  EXPECT_THAT(get<ecs::LocalTransform>(first).forward(), Near({1, 0, 0})) << "a slight move does not turn it";
  EXPECT_FALSE(get<Mini_LookAtTargetComponent>(second).entity);
}

TEST_F(Reactions, FacingTheCameraLastsItsTimeAndThenSwitchesOff) {
  // A yaw of 90 degrees turns forward to +X. The 20 degrees of pitch must not show in the result,
  // since the hero's look direction is expected to stay level.
  world.Singleton<MainCameraTransform>().value.rotation = engine::FromEulerDegrees({20, 90, 0});
  const ecs::Entity facer = world.Create(ecs::Parent{hero}, Mini_LookAtCamera{.time = 0.5f});
  // 0.5 s are 25 steps of 0.02 s: after 24 the component is still on, and the next step ends it.
  Step(24);
  EXPECT_TRUE(world.IsOn<Mini_LookAtCamera>(facer));
  EXPECT_THAT(get<ThirdPersonCharacterLookAt>(hero).direction * engine::kForward, Near({1, 0, 0}));
  Step();
  EXPECT_FALSE(world.IsOn<Mini_LookAtCamera>(facer));
  // Clearing the direction by hand shows that the component has really stopped: were it still
  // working, the following steps would write a direction again.
  get<ThirdPersonCharacterLookAt>(hero).direction = kNoFacing;
  Step(3);
  EXPECT_FALSE(IsFacing(get<ThirdPersonCharacterLookAt>(hero).direction));
}

TEST_F(Reactions, AYoungBulletHoldsItsEmittersLookAtAndAnnouncesIt) {
  const struct {
    float time;
    bool isOffAtFirst;
  } cases[] = {{0.1f, true}, {0, false}};
  // With 0.1 s the look-at is off after step 1 and still off after step 4 (0.08 s), and it is back
  // on by step 7 (0.14 s). With 0 s it is on at all three checks and no message is sent, even
  // though one is named.
  for (const auto& c : cases) {
    const ecs::Entity emitter = world.Create(LookAtTarget{}, ecs::Buffer<Message>{});
    world.Create(
        Mini_DontLookAtTargetComponent{.startMessageName = Name("Aim"), .time = c.time, .isCanPlayAnimation = true},
        BulletEntity{.parent = emitter});
    Step();
    EXPECT_EQ(world.IsOn<LookAtTarget>(emitter), !c.isOffAtFirst) << c.time;
    EXPECT_EQ(Names(emitter), c.isOffAtFirst ? std::vector<std::string>{"Aim"} : std::vector<std::string>{});
    Step(3);
    EXPECT_EQ(world.IsOn<LookAtTarget>(emitter), !c.isOffAtFirst);
    Step(3);
    EXPECT_TRUE(world.IsOn<LookAtTarget>(emitter));
    EXPECT_THAT(Names(emitter), IsEmpty());
  }
}

TEST_F(Reactions, AJumpIsToldInItsFourPhasesAndAHopNotAtAll) {
  const ecs::Entity watcher = world.Create(ecs::Buffer<Message>{});
  // Judged by its own threshold, not by what the one before it in the chunk saw.
  const ecs::Entity calm = world.Create(ecs::Buffer<Message>{});
  // The entity is both the holder of the component and the receiver of its messages. The offset is
  // the vertical speed that has to be passed before a phase counts: with 1, a jump at 0.8 stays
  // silent and one at 10 is told; with 40, the jump at 10 is silent too.
  const auto watch = [&](ecs::Entity entity, float offset) {
    world.Add(entity, MiniPlayerStateComponent{.inDownStateMessage = Name("Falling"),
                                               .formDownToGroundMessage = Name("Landed"),
                                               .inUpStateMessage = Name("Rising"),
                                               .formUpToSkyMessage = Name("Top"),
                                               .entity = entity,
                                               .isTypeValue = 1,
                                               .isGround = true,
                                               .offSetValue = offset});
  };
  watch(watcher, 1);
  watch(calm, 40);
  Step();
  Jump(0.8f);
  EXPECT_THAT(Names(watcher), IsEmpty()) << "a hop never leaves the slow band";
  Jump(10);
  EXPECT_THAT(Names(watcher), ElementsAre("Rising", "Top", "Falling", "Landed"));
  EXPECT_THAT(Names(calm), IsEmpty());
  Step(10);
  EXPECT_THAT(Names(watcher), IsEmpty());
}

TEST_F(Reactions, LeavingAndTouchingTheGroundAreToldOnceEach) {
  const ecs::Entity watcher = Spawn("MiniDuckInSkyComponent: {authroingFlyName: Fly, authroingIsGroundName: Ground}");
  Step();
  // The hero has stood on the ground from the start, yet the first step reports it. Reading that
  // message here keeps it out of the list for the jump below.
  EXPECT_THAT(Names(watcher), ElementsAre("Ground"));
  Jump(10);
  EXPECT_THAT(Names(watcher), ElementsAre("Fly", "Ground"));
}

TEST_F(Reactions, TimedMessagesReachTheCharacterAboveAndMayRepeat) {
  // The end time lies before the start time on purpose. Neither message goes out at 0.1 s; both
  // wait for the later time, 0.2 s, which is about ten steps, so nine steps stay silent.
  world.Create(ecs::Parent{hero}, Mini_SetParentAnimationComponent{.startMessageName = Name("Start"),
                                                                   .startTime = 0.2f,
                                                                   .endMessageName = Name("End"),
                                                                   .endTime = 0.1f,
                                                                   .isCycle = true});
  // Drops whatever the hero received during the fixture's own steps, so that the silence checked
  // below belongs to this component.
  TakeMessages(hero);
  std::vector<std::string> heard;
  // The predicate has to keep what it reads, because reading empties the buffer and the names
  // would be lost to the expectation that follows.
  const auto hearSomething = [&] { return !(heard = Names(hero)).empty(); };
  Step(9);
  EXPECT_THAT(Names(hero), IsEmpty());
  ASSERT_TRUE(StepUntil(hearSomething, 3));
  EXPECT_THAT(heard, ElementsAre("Start", "End")) << "both once its time reaches the later one";
  Step(8);
  EXPECT_THAT(Names(hero), IsEmpty());
  ASSERT_TRUE(StepUntil(hearSomething, 4));
  EXPECT_THAT(heard, ElementsAre("Start", "End"));
}

TEST_F(Reactions, InvincibilityIsGrantedAfterItsIntervalOnceOrOverAndOver) {
  const ecs::Entity enemy = SpawnEnemy({5, 0, 0}, "EffectTargetAuthoring: 10");
  // The checks fall at about 1.9, 2.1, 3.1, 4.1 and 7.1 s. The enemy gets 0.5 s at 2 s, so 0.4 s
  // are left at 2.1 s and none at 3.1 s, and it gets them again at 4 s. The hero gets 1 s at 3 s,
  // so 0.9 s are left at 3.1 s.
  world.Create(ecs::Parent{hero}, Mini_InvincibleComponent{.duration = 1, .intervalTime = 3});
  world.Create(ecs::Parent{enemy}, Mini_InvincibleComponent{.duration = 0.5f, .intervalTime = 2, .isCycle = true});
  const auto invincible = [&](ecs::Entity target) { return get<EffectTarget>(target).invincibleTime; };

  StepSeconds(1.9f);
  EXPECT_LE(invincible(enemy), 0);
  EXPECT_LE(invincible(hero), 0);
  StepSeconds(0.2f);
  EXPECT_GT(invincible(enemy), 0.3f);
  StepSeconds(1);
  EXPECT_GT(invincible(hero), 0.8f);
  // Strictly below zero: the time goes on counting down after it has run out, so a value under
  // zero means not invincible.
  EXPECT_LT(invincible(enemy), 0);
  StepSeconds(1);
  EXPECT_GT(invincible(enemy), 0.3f) << "renewed at 4 s";
  StepSeconds(3);
  EXPECT_LT(invincible(hero), 0) << "granted once";
}

TEST_F(Reactions, ADashHeadsAlongTheGroundToWhereTheHeroStood) {
  // The dasher starts 5 above the hero's level. The height is left out of the direction, which
  // becomes (1, 0, 1) scaled to length one, about 0.71 on each axis.
  const ecs::Entity dasher = SpawnCharacter({0, 5, 0}, "GroundMaxSpeed: 1", "MiniDashComponent: {}");
  get<ecs::LocalTransform>(hero).position = {10, 0, 10};
  Step();
  EXPECT_THAT(get<ThirdPersonCharacterControl>(dasher).MoveVector, Near(glm::normalize(glm::vec3(1, 0, 1))));
  EXPECT_FALSE(world.IsOn<MiniDashComponent>(dasher));
  // The component is off by now, so moving the hero to the other side must leave the dash
  // direction as it was.
  get<ecs::LocalTransform>(hero).position = {-10, 0, 0};
  Step();
  EXPECT_THAT(get<ThirdPersonCharacterControl>(dasher).MoveVector, Near(glm::normalize(glm::vec3(1, 0, 1))));
}

TEST_F(Reactions, EntitiesOfTheAirOrOfTheGroundGoWhenTheHeroIsThere) {
  // True ties the entity to the air, so a grounded hero removes it; false ties it to the ground,
  // so a hero in the air does. In both cases the entity outlives the first step and is gone after
  // the second.
  const ecs::Entity ofTheAir = Spawn("Mini_DestroyOnGroundComponent: true");
  const ecs::Entity ofTheGround = Spawn("Mini_DestroyOnGroundComponent: false");
  Step();
  EXPECT_TRUE(world.Exists(ofTheAir) && world.Exists(ofTheGround));
  Step();
  EXPECT_FALSE(world.Exists(ofTheAir));
  EXPECT_TRUE(world.Exists(ofTheGround));
  // Jumps through the body and not through the fixture's helper, which would run until the landing
  // and skip the two single steps that matter here.
  body(hero).Jump(10);
  Step();
  EXPECT_TRUE(world.Exists(ofTheGround));
  Step();
  EXPECT_FALSE(world.Exists(ofTheGround));
}

}  // namespace
}  // namespace Kestrova
