/*
 * Gives buffs to one controlled hero and checks what they change, when they end and what they put
 * back. Give fills the hero's buffer directly, without a pickup, and the next step starts the
 * buff; the last test takes the whole way through a pickup. The expected values rest on the hero's
 * starting speed of 6, rage of 3, cooldown scale of 1 and layer mask of 1.
 */
#include "battle-extensions/components/Buff.h"
#include "combat/components/BulletLayerMask.h"
#include "combat/components/Pickable.h"
#include "combat/components/Skill.h"
#include "tests/battle-extensions/Field.h"

namespace Kestrova {
namespace {

using test::Heard;
using testing::ElementsAre;
using testing::IsEmpty;
using BuffType = Mini_BuffComponent::BuffType;
using GainType = Mini_BuffComponent::GainType;

struct Buffs : Field {
  Buffs() {
    hero = SpawnCharacter({0, 0, 0}, "GroundMaxSpeed: 6",
                          "EffectTargetAuthoring: 100, Mini_BuffAuthoring: {}, SkillCooldownScale: 1, "
                          "BulletLayerMask: 1, SkillRage: 3");
    Control(hero);
    Step();
  }

  /// A buff as a pickup hands it over.
  void Give(BuffType type, GainType gain, float value, double seconds, Mini_BuffComponent more = {}) {
    more.buffType = type;
    more.gainType = gain;
    more.value = value;
    more.time = more.resetTime = seconds;
    buffs().push_back(more);
  }

  ecs::Buffer<Mini_BuffComponent>& buffs() { return world.Get<Mini_BuffComponent>(hero); }
  float& speed() { return get<ThirdPersonCharacterComponent>(hero).GroundMaxSpeed; }
  float scale() { return get<SkillCooldownScale>(hero).value; }
  int layers() { return get<BulletLayerMask>(hero).value; }

  ecs::Entity hero;
};

TEST_F(Buffs, SpeedComesBackByWhatItGaveWhateverChangedInBetween) {
  Give(BuffType::Speed, GainType::Add, 0.5f, 1);
  Step();
  EXPECT_FLOAT_EQ(speed(), 9);
  // The buff added half of 6, which is 3. The speed is then changed from outside, so the end must
  // lead to 10 - 3 = 7 and not back to 6.
  speed() = 10;
  StepSeconds(0.96f);
  EXPECT_FLOAT_EQ(speed(), 10);
  Step(2);
  EXPECT_FLOAT_EQ(speed(), 7);
  EXPECT_THAT(buffs(), IsEmpty());
}

TEST_F(Buffs, TwoThatEndInOneStepAreBothUndone) {
  Give(BuffType::Speed, GainType::Add, 0.5f, 1);
  Give(BuffType::Speed, GainType::Add, 0.25f, 1);
  Step();
  // The second share is taken from the speed already raised: 6 becomes 9, and 9 * 1.25 is 11.25.
  // Undoing both takes off 3 and 2.25.
  EXPECT_FLOAT_EQ(speed(), 11.25f);
  StepSeconds(1.02f);
  EXPECT_FLOAT_EQ(speed(), 6);
  EXPECT_THAT(buffs(), IsEmpty());
}

TEST_F(Buffs, APermanentOneActsOnceAndLeavesAtOnce) {
  Give(BuffType::Speed, GainType::Reduce, 0.5f, 0);
  Step();
  EXPECT_FLOAT_EQ(speed(), 3);
  EXPECT_THAT(buffs(), IsEmpty());
  Step(5);
  EXPECT_FLOAT_EQ(speed(), 3);
}

TEST_F(Buffs, OneOverInThePassThatStartsItChangesNothing) {
  // This buff is shorter than one step but not zero, so it counts as over and not as permanent.
  Give(BuffType::Speed, GainType::Add, 0.5f, 0.005);
  Step();
  EXPECT_FLOAT_EQ(speed(), 6);
  EXPECT_THAT(buffs(), IsEmpty());
}

TEST_F(Buffs, CooldownScaleStaysBetweenZeroAndOne) {
  Give(BuffType::Cd, GainType::Add, 0.5f, 0);
  Step();
  // The scale starts at its upper limit, so a permanent rise has no effect.
  EXPECT_FLOAT_EQ(scale(), 1);

  Give(BuffType::Cd, GainType::Reduce, 0.3f, 0.5);
  Step();
  EXPECT_FLOAT_EQ(scale(), 0.7f);
  StepSeconds(0.5f);
  // Unlike speed, the scale does not get back the amount it lost. The end adds 0.3 of the current
  // value, so 0.7 * 1.3 gives 0.91 and not 1.
  EXPECT_FLOAT_EQ(scale(), 0.91f);
}

TEST_F(Buffs, HealingStopsAtTheMost) {
  get<EffectTarget>(hero).hp = 90;
  Give(BuffType::Hp, GainType::Add, 0.5f, 0);
  Step(2);
  EXPECT_EQ(hp(hero), 100);
  Give(BuffType::Hp, GainType::Add, 0.05f, 0);
  Step(2);
  EXPECT_EQ(hp(hero), 100);
}

TEST_F(Buffs, AngerReportsItsChangeAndOnlyItsRiseIsCapped) {
  Give(BuffType::Anger, GainType::Add, 8, 0, {.maxValue = 5});
  Step();
  EXPECT_FLOAT_EQ(get<SkillRage>(hero).value, 5);
  // Anger adds a plain amount and not a share: 3 + 8 is cut to 5, and the message carries the real
  // change of 2.
  EXPECT_THAT(TakeMessages(hero), ElementsAre(Heard{"UpdateAttribute", {{1, 2}}}));

  Give(BuffType::Anger, GainType::Reduce, 7.5f, 0);
  Step();
  // A fall has no lower limit, so 5 - 7.5 goes below zero. The message holds whole numbers, and
  // -7.5 goes out as -8.
  EXPECT_FLOAT_EQ(get<SkillRage>(hero).value, -2.5f);
  EXPECT_THAT(TakeMessages(hero), ElementsAre(Heard{"UpdateAttribute", {{1, -8}}}));
}

TEST_F(Buffs, BerserksWithOneMaskQueueAndOnlyTheLastGivesTheNormalLayersBack) {
  Give(BuffType::Berserk, GainType::Add, 0, 1, {.berSerkLayerMask = 4, .normalLayerMask = 1});
  Give(BuffType::Berserk, GainType::Add, 0, 1, {.berSerkLayerMask = 4, .normalLayerMask = 1});
  Give(BuffType::Berserk, GainType::Add, 0, 1, {.berSerkLayerMask = 8});
  Step();
  // The first and the third have different masks and run together, which replaces layer 1 by 4 |
  // 8. The second shares its mask with the first and has to wait.
  EXPECT_EQ(layers(), 4 | 8);
  EXPECT_TRUE(buffs()[1].isLoading);

  StepSeconds(1);
  EXPECT_EQ(layers(), 0) << "the first did not bring layer 1 back, as another with it was waiting";
  ASSERT_EQ(buffs().size(), 1u);
  // The waiting buff starts one step after the first has ended, and its own second begins there.
  Step();
  EXPECT_EQ(layers(), 4);
  StepSeconds(1);
  EXPECT_EQ(layers(), 1);
  EXPECT_THAT(buffs(), IsEmpty());
}

TEST_F(Buffs, TheLastOfTwoBerserksEndingInOnePassGivesTheNormalLayersBack) {
  Give(BuffType::Berserk, GainType::Add, 0, 1, {.berSerkLayerMask = 4, .normalLayerMask = 1});
  Give(BuffType::Berserk, GainType::Add, 0, 1, {.berSerkLayerMask = 8, .normalLayerMask = 1});
  Step();
  EXPECT_EQ(layers(), 4 | 8);
  StepSeconds(1.02f);
  EXPECT_THAT(buffs(), IsEmpty());
  // Both end in the same pass, so the one handled first must leave layer 1 to the other; otherwise
  // the hero would be left with no layers.
  EXPECT_EQ(layers(), 1);
}

TEST_F(Buffs, APickedPickupHandsItsBuffOverOnce) {
  const ecs::Entity pickup = Spawn(R"(position: [2, 0.5, 0], BodyAuthoring: {kind: Dynamic, belongsTo: Pickup, parts: [
      {sphere: 0.1, collidesWith: Ground}, {sphere: 3, collidesWith: Player, response: Trigger}]},
      PickableAuthoring: {speed: 10, pickedUpTime: 0.5},
      Mini_PickupBuffComponent: {buffType: Speed, value: 0.5})");
  ASSERT_TRUE(StepUntil([&] { return get<PickableStatus>(pickup).value == PickableStatus::Value::Picked; }, 200));
  // The extra steps would show a second handover: the speed would be 9 * 1.5 = 13.5. The pickup
  // still exists after it was picked, with isBegin set.
  Step(10);
  EXPECT_TRUE(world.Exists(pickup));
  EXPECT_TRUE(get<Mini_PickupBuffComponent>(pickup).isBegin);
  EXPECT_FLOAT_EQ(speed(), 9);
}

}  // namespace
}  // namespace Kestrova
