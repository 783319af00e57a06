/*
 * Steps a small simulated world to check two linked behaviours: boards that start a hero's super
 * weapon on touch, and the timer that switches the hero's bullet layers while such a weapon runs.
 * A touch with enough rage appends a timer carrying the board's two masks; its start opens one
 * mask and closes the other, and its end swaps them back. The first fixture drives the whole chain
 * from authored text, while the second pushes timers in by hand. Effects arrive frames after their
 * cause, so the number of steps before a check is part of what is tested.
 */
#include <fmt/format.h>

#include "battle-extensions/Register.h"
#include "battle-extensions/components/Slot.h"
#include "battle-extensions/components/SuperWeapon.h"
#include "character/components/ThirdPersonPlayer.h"
#include "combat/components/BulletLayerMask.h"
#include "combat/components/Skill.h"
#include "engine/core/Error.h"
#include "tests/support/arena/Arena.h"

namespace Kestrova {
namespace {

using test::Heard;
using testing::ElementsAre;
using testing::IsEmpty;
using Timer = Mini_SwitchBulletLayerMaskTimerBuffer;
using State = Mini_SuperWeaponSpringBoardComponent::State;

/// A hero who holds the super weapon Barrage (30 rage, 0.5 s), which springboards call Missiles, beside Shot (free).
class SpringBoards : public testing::Test, public test::Arena {
 protected:
  SpringBoards() {
    Install(RegisterBattleExtensions);
    // Spare is authored but left out of active, so Blades names a weapon whose skill exists and is
    // not held. Rage starts at 10, short of Barrage's 30, so a test must raise it before a touch
    // can count.
    hero = Spawn(R"(ThirdPersonCharacterComponent: {GroundMaxSpeed: 1},
        BodyAuthoring: {kind: Character, capsule: {radius: 0.4, height: 1.8}, center: [0, 0.9, 0], belongsTo: Player},
        BulletLayerMask: 1, SkillRage: 10,
        BulletAuthoring: {targets: {self: {}}, bullets: {}},
        SkillAuthoring: {skills: {Shot: {layerMask: 1024}, Spare: {layerMask: 1024},
                                  Barrage: {duration: 0.5, cooldown: 4, rage: 30, layerMask: 1024}},
                         active: [Shot, Barrage]},
        Mini_SwitchBulletLayerMaskAuthoring: {superWeapon1: {name: Blades, skill: Spare},
                                              superWeapon2: {name: Missiles, skill: Barrage}})");
    world.Create(ThirdPersonPlayer{hero}, ThirdPersonPlayerInputs());
  }

  /// A springboard away from the hero, at x.
  ecs::Entity SpawnBoard(float x, const std::string& weapon = "Missiles") {
    // The sphere is level with the centre of the hero's capsule, so the horizontal gap decides:
    // radii 0.5 and 0.4 meet within 0.9, which x = 0 does and x = 5 does not. Doubled braces are
    // fmt's way to write a literal one.
    return Spawn(fmt::format(R"(position: [{}, 0.9, 0], SimulationEventAuthoring: {{}},
        BodyAuthoring: {{kind: Kinematic, sphere: 0.5, response: Trigger}},
        Mini_SuperWeaponSpringBoardAuthoring: {{superWeaponName: "{}", CanUseName: Light, CanNotUseName: Dim,
                                               openLayerMask: 6, closeLayerMask: 1}})",
                             x, weapon));
  }

  // Returns a reference so that a test can set the rage between steps.
  float& rage() { return world.Get<SkillRage>(hero).value; }
  int layers() { return world.Get<BulletLayerMask>(hero).value; }
  const ecs::Buffer<Timer>& timers() { return world.Get<Timer>(hero); }
  State state(ecs::Entity board) { return world.Get<Mini_SuperWeaponSpringBoardComponent>(board).isCanUse; }

  ecs::Entity hero;
};

TEST_F(SpringBoards, PostOnlyWhenTheHeroBecomesAbleOrUnableToUseThem) {
  const ecs::Entity board = SpawnBoard(5);
  Step();
  EXPECT_THAT(TakeMessages(board), ElementsAre(Heard{"Dim"}));
  Step();
  EXPECT_THAT(TakeMessages(board), IsEmpty());

  // The rows run on from one another. 30 is already enough, so the limit is inclusive; 40 changes
  // nothing and stays silent; 29.5 falls short and posts Dim.
  const struct {
    float rage;
    std::vector<Heard> heard;
  } cases[] = {{30, {{"Light"}}}, {40, {}}, {29.5f, {{"Dim"}}}, {0, {}}, {30, {{"Light"}}}};
  for (const auto& c : cases) {
    rage() = c.rage;
    Step();
    EXPECT_EQ(TakeMessages(board), c.heard) << c.rage << " rage";
  }
}

TEST_F(SpringBoards, AWeaponTheHeroMayNotHoldIsTestedAsTheFirstSkill) {
  const ecs::Entity unknown = SpawnBoard(5, "Lasers");
  const ecs::Entity unheld = SpawnBoard(-5, "Blades");
  const ecs::Entity unnamed = SpawnBoard(0, "");
  // At x = 0 the board would overlap the hero, so it is moved aside before the first step can see
  // a touch.
  position(unnamed).z = 5;
  Step();
  // Shot, skill 0, is held and free.
  EXPECT_EQ(state(unknown), State::Enough);
  // Lasers matches neither super weapon, so the board asks about skill 0 instead and lights up
  // even at 10 rage.
  EXPECT_THAT(TakeMessages(unknown), ElementsAre(Heard{"Light"}));
  // Blades is found and leads to Spare, which is not active. A known weapon is judged by its own
  // skill and does not fall back to Shot.
  EXPECT_EQ(state(unheld), State::Insufficient);
  EXPECT_THAT(TakeMessages(unheld), ElementsAre(Heard{"Dim"}));
  EXPECT_EQ(state(unnamed), State::Enough);
  EXPECT_THAT(TakeMessages(unnamed), IsEmpty());
}

TEST_F(SpringBoards, ATouchWithEnoughRageRunsTheWeaponOnceAndUsesTheBoardUp) {
  const ecs::Entity board = SpawnBoard(0);
  Step(3);
  EXPECT_THAT(timers(), IsEmpty()) << "too little rage";
  EXPECT_TRUE(world.Exists(board));

  // The hero has stood in the board all along, so a lasting overlap is enough and no fresh entry
  // is needed.
  rage() = 30;
  Step();
  ASSERT_EQ(timers().size(), 1u);
  EXPECT_FLOAT_EQ(timers()[0].time, 0.5f);
  // The masks come from the board's authoring, not from the skill, whose layerMask is 1024.
  EXPECT_EQ(timers()[0].openLayerMask, 6);
  EXPECT_EQ(timers()[0].closeLayerMask, 1);
  EXPECT_EQ(rage(), 30) << "the weapon pays when it fires";
  // The board outlives the touch by a step, and the continuing overlap must not add a second timer
  // in that time.
  Step();
  EXPECT_FALSE(world.Exists(board));
  EXPECT_EQ(timers().size(), 1u);
  EXPECT_EQ(layers(), 6);

  StepSeconds(0.5f);
  EXPECT_THAT(timers(), IsEmpty());
  EXPECT_EQ(layers(), 1);
}

TEST_F(SpringBoards, IgnoreTouchersWithoutSuperWeapons) {
  const ecs::Entity board = SpawnBoard(0);
  // The crate sits where the hero stands, so the board has two touchers at once, and the one
  // without super weapons must not keep the other from counting.
  const ecs::Entity crate = Spawn(R"(position: [0, 0.9, 0], BodyAuthoring: {kind: Kinematic, sphere: 0.5})");
  rage() = 30;
  Step();
  EXPECT_EQ(timers().size(), 1u) << "the crate is passed over";
  EXPECT_TRUE(world.Exists(crate));
  Step();
  EXPECT_FALSE(world.Exists(board));
}

TEST_F(SpringBoards, AuthoringRefusesSkillsItCannotFind) {
  // Shot is refused as a final form because a skill without one holds index 0, as the next test
  // shows, and 0 is also Shot's own index.
  const struct {
    std::string component, error;
  } cases[] = {
      {"Mini_SwitchBulletLayerMaskAuthoring: {superWeapon1: {name: A, skill: Laser}}", "no skill \"Laser\""},
      {"Mini_SlotSkillAuthoring: {skills: {Laser: {}}}", "no skill \"Laser\""},
      {"Mini_SlotSkillAuthoring: {skills: {Shot: {finally1: Laser}}}", "no skill \"Laser\""},
      {"Mini_SlotSkillAuthoring: {skills: {Spare: {finally1: Shot}}}", "cannot be a final form"},
      {"Mini_SlotSkillAuthoring: {skills: {Spare: {finally2: Barrage}}}", "needs a first"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(
        [&] {
          Spawn(
              "BulletAuthoring: {targets: {self: {}}, bullets: {}}, SkillAuthoring: {skills: {Shot: {}, Spare: {}, "
              "Barrage: {}}}, " +
              c.component);
        },
        testing::ThrowsMessage<engine::Error>(testing::HasSubstr(c.error)))
        << c.component;
  }
}

TEST_F(SpringBoards, SlotSkillsAreWrittenByName) {
  const ecs::Entity owner = Spawn(R"(BulletAuthoring: {targets: {self: {}}, bullets: {}},
      SkillAuthoring: {skills: {Shot: {}, Spare: {}, Barrage: {}}},
      Mini_SlotSkillAuthoring: {skills: {Spare: {finally1: Barrage, finally2: Spare, name: Extra, weight: 3,
                                                 excludeStage: [{name: boss, weight: 2}]}}})");
  const auto& skills = world.Get<Mini_SlotSkillComponent>(owner).skill->skill;
  // The list mirrors SkillAuthoring: all three skills get an entry in authored order, although the
  // slot text describes Spare alone.
  ASSERT_EQ(skills.size(), 3u);
  EXPECT_EQ(skills[0].name, "Shot");
  EXPECT_EQ(skills[0].finallyIndex1, 0);
  EXPECT_EQ(skills[1].name, "Extra");
  // Final forms are looked up by the keys of SkillAuthoring, so Spare still resolves to 1 although
  // its slot is now named Extra. A skill may name itself.
  EXPECT_EQ(skills[1].finallyIndex1, 2);
  EXPECT_EQ(skills[1].finallyIndex2, 1);
  EXPECT_EQ(skills[1].weight, 3);
  ASSERT_EQ(skills[1].excludeStage.size(), 1u);
  EXPECT_EQ(skills[1].excludeStage[0].name, "boss");
  EXPECT_EQ(skills[1].excludeStage[0].weight, 2);
}

/// The layer timer on its own, stepped by frames of its delta time.
class LayerTimer : public testing::Test, public test::Arena {
 protected:
  LayerTimer() {
    Install(RegisterBattleExtensions);
    hero = world.Create(Mini_SwitchBulletLayerMaskComponent(), BulletLayerMask{.value = 0b0001}, ecs::Buffer<Timer>());
  }

  // Appends to the buffer, so the order of the calls is the order of the weapons.
  void Run(float seconds, int open, int close) { world.Get<Timer>(hero).push_back({seconds, 0, open, close}); }
  int layers() { return world.Get<BulletLayerMask>(hero).value; }

  ecs::Entity hero;
};

TEST_F(LayerTimer, SwitchesInTheFrameAfterEachStartAndEnd) {
  // The start falls due in frame 1 and is made in frame 2; the end falls due in frame 6 and is
  // made in frame 7. The timer leaves the buffer a frame before its closing switch, so an empty
  // buffer does not yet mean that the layers are back.
  Run(0.1f, 0b0110, 0b0001);
  Step();
  EXPECT_EQ(layers(), 0b0001) << "the start is due";
  Step();
  EXPECT_EQ(layers(), 0b0110);
  Step(3);
  EXPECT_EQ(layers(), 0b0110);
  Step();
  EXPECT_EQ(layers(), 0b0110) << "the end is due";
  EXPECT_THAT(world.Get<Timer>(hero), IsEmpty());
  Step();
  EXPECT_EQ(layers(), 0b0001);
}

TEST_F(LayerTimer, EachWeaponSwitchesAtItsOwnStartAndEnd) {
  Run(0.1f, 0b0010, 0b0001);
  Step(2);
  EXPECT_EQ(layers(), 0b0010);
  Run(0.2f, 0b1000, 0);
  Step(2);
  // The second weapon opens on top of the first, 0b0010 | 0b1000. When the first ends, (0b1010 |
  // 0b0001) & ~0b0010 gives 0b1001, which leaves the second's layer open.
  EXPECT_EQ(layers(), 0b1010);
  Step(3);
  EXPECT_EQ(layers(), 0b1001) << "the first has closed";
  Step(10);
  EXPECT_EQ(layers(), 0b0001);
  const auto& weapons = world.Get<Mini_SwitchBulletLayerMaskComponent>(hero);
  EXPECT_EQ(weapons.openLayerMask, 0b1000) << "the masks of the last switch";
}

TEST_F(LayerTimer, MakesEverySwitchDueInOneFrameInTheOrderOfTheWeapons) {
  Run(0.2f, 0b0010, 0b0001);
  Step(1, 0.1f);
  Run(1, 0b1000, 0);
  Step(1, 0.1f);
  EXPECT_EQ(layers(), 0b0010) << "the first closes as the second opens";
  Step(1, 0.1f);
  EXPECT_EQ(layers(), 0b1001);
  // Either order would give layers 0b1001 here, so the stored mask is what shows that the second
  // weapon's switch came last.
  EXPECT_EQ(world.Get<Mini_SwitchBulletLayerMaskComponent>(hero).openLayerMask, 0b1000);
}

TEST_F(LayerTimer, CountsFramesNotFixedStepsAndEndsAnInstantWeaponAtOnce) {
  Run(0.2f, 0b0010, 0);
  Step(2, 0.05f);  // Two fixed steps each.
  EXPECT_EQ(layers(), 0b0011);
  Step(2, 0.05f);
  Step();
  EXPECT_EQ(layers(), 0b0001);

  // Start and end fall due together. Had the opening been made last, layer 0b0100 would have
  // stayed on with no timer left to close it.
  Run(0, 0b0100, 0);
  Step(2);
  EXPECT_EQ(layers(), 0b0001) << "only the closing switch is made";
  EXPECT_THAT(world.Get<Timer>(hero), IsEmpty());
}

}  // namespace
}  // namespace Kestrova
