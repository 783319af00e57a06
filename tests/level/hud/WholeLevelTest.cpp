/*
 * Plays a small level from spawn to victory, with hero, enemies and stages built from inline
 * content and the real HUD on top. The WholeLevel fixture registers the templates, enters the
 * level and waits for enemies; its tests then kill, pick cards, restart or write components
 * directly, and read the outcome from slots, events, analytics and submitted results. RandomWalk
 * reuses the fixture for seeded random play and checks that the game settles afterwards. The
 * fixture's enums are positions in the content strings, so the two must change together.
 */
#include "character/components/MainCamera.h"
#include "character/components/ThirdPersonPlayer.h"
#include "combat/components/Bullet.h"
#include "combat/components/Skill.h"
#include "engine/core/Profiler.h"
#include "engine/core/Random.h"
#include "engine/ecs/Query.h"
#include "engine/ui/Button.h"
#include "framework/ui/progress/Progressbar.h"
#include "level/components/LevelObject.h"
#include "level/components/LevelShared.h"
#include "level/components/LevelSkill.h"
#include "level/components/LevelStage.h"
#include "level/components/LevelStatus.h"
#include "level/components/Spawner.h"
#include "presentation/components/Instance.h"
#include "tests/level/hud/HudTest.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using engine::Time;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Its bullets stand still and hurt nobody: the tests do the killing.
constexpr const char* kHero = R"yaml(
LevelObject: {}, Walker: {}, EffectTargetAuthoring: 50, BulletLayerMask: 1,
BodyAuthoring: {kind: Character, capsule: {radius: 0.4, height: 1.8}, center: [0, 0.9, 0], belongsTo: Player},
BulletAuthoring: {targets: {self: {}}, bullets: {
    shot: {prefab: test/dart, target: self, interval: 0.5},
    shot2: {prefab: test/dart, target: self, interval: 0.5, startTime: 0.3},
    aura: {prefab: test/aura, target: self}}},
SkillAuthoring: {active: [Shot], skills: {
    Shot: [shot], Shot2: [shot2], Spread: [aura], Blades: {duration: 0.1, cooldown: 2, bullets: [shot]},
    Echo: {prerequisites: [Echo, Shot], duration: 1}}},
LevelSkillAuthoring: {groups: {Shot: [Shot, Shot2], Spread: [Spread], Blades: [Blades]}}
)yaml";

/// Three slimes make the first stage and a boss the second. The slimes' experience earns a card.
constexpr const char* kLevel = R"yaml(
{LevelPlayerAuthoring: test/hero},
{SpawnerAuthoring: {
    areas: {far: {aabb: {min: [20, 0, 20], max: [40, 0, 40]}}, onHero: {space: Local, aabb: {min: 0, max: 0}}},
    spawners: {
      slimes: {layerMask: Wave1, prefabs: [test/enemy], areas: [far], countPerTime: 3, times: 1},
      king: {layerMask: Boss, prefabs: [test/enemy], areas: [far], times: 1},
      card: {layerMask: Card, prefabs: [test/pickup], areas: [onHero], times: 1}}}},
{LevelAuthoring: {tracks: [boot, grow], stages: {
    boot: {next: [enter0, enter1], results: {SpawnerLayerMask: All, Value: 0}},
    enter0: {conditions: {Stage: 0}, next: [play0], results: {Max: 3, SpawnerLayerMaskInclude: Wave1}},
    play0: {next: [clear0], results: {Stage: 1, Value: 0}},
    clear0: {conditions: {SpawnerEntityRemaining: Wave1}, next: [enter1]},
    enter1: {conditions: {Stage: 1, Millisecond: 500}, next: [play1], results: {SpawnerLayerMaskInclude: Boss}},
    play1: {next: [win], results: {Stage: 2}},
    win: {conditions: {SpawnerEntityRemaining: Boss}},
    relapse: {},
    grow: {next: [up]},
    up: {conditions: {Exp: 6, Stage: 1}, next: [grow], results: {Exp: 0, SpawnerLayerMask: Card, SpawnerLayerMaskInclude: Card}}}}}
)yaml";

// The number of choices fills both min and max, so a pickup grants exactly that many. Doubled
// braces come out of fmt as single ones.
std::string Pickup(int panel, int choices, int layout = 0) {
  return fmt::format(R"(LevelObject: {{}}, PickableAuthoring: {{speed: 20, pickedUpTime: 1}},
      BodyAuthoring: {{kind: Kinematic, sphere: 3, response: Trigger, belongsTo: Pickup, collidesWith: Player}},
      LevelSkillPickableAuthoring: {{selection: {0}, min: {1}, max: {1}, priorityToStyleIndex: {2}}})",
                     panel, choices, layout);
}

class WholeLevel : public test::HudTest {
 protected:
  // The templates must be registered before Start, because the level's content refers to them by
  // name. An enemy is worth 2 experience and 10 gold, so three slimes give the 6 experience that
  // the level's up stage asks for.
  WholeLevel() {
    world.Create(MainCameraTransform());
    arena.AddTemplate("test/dart", "LevelObject: {}, DelayDestroy: 30");
    arena.AddTemplate("test/aura", "LevelObject: {}, BulletEntityManagedAuthoring: {}");
    arena.AddTemplate("test/enemy",
                      "LevelObject: {}, EffectTargetAuthoring: 5, EffectTargetLevel: {value: 1, exp: 2, gold: 10}");
    arena.AddTemplate("test/pickup", Pickup(kConfirmedResult, 1));
    arena.AddTemplate("test/hero", kHero);
    Start();
  }

  void Start() {
    Enter(kLevel);
    AwaitEnemies();
  }

  // The request is carried out by the next step. Without that step AwaitEnemies could find the old
  // run's enemies and return at once.
  void Restart() {
    hud->Restart();
    arena.Step();
    AwaitEnemies();
  }

  // A void helper, because ASSERT_TRUE returns from the function it stands in and so cannot be
  // used in the constructor that gets here through Start. The extra steps give the HUD time to
  // catch up with the spawn.
  void AwaitEnemies() {
    ASSERT_TRUE(arena.StepUntil([&] { return !enemies.IsEmpty(); }, 200));
    arena.Step(3);
  }

  // Looked up anew at each call, since a restart replaces the hero; without a player the result is
  // a default entity, which Kill passes over.
  ecs::Entity hero() const {
    const auto* player = world.FindSingleton<ThirdPersonPlayer>();
    return player ? player->ControlledCharacter : ecs::Entity();
  }

  // A value of 1000 is far beyond the hero's 50, so one hit is enough.
  void Kill(ecs::Entity target) {
    if (world.Exists(target)) arena.Hurt(target, {.layerMask = 1, .value = 1000});
  }

  void KillEnemies() {
    for (const ecs::Entity enemy : enemies.Entities()) Kill(enemy);
    arena.Step(5);
  }

  // Replaces the hero's skills behind the HUD's back, then steps so that slots and bullets can
  // follow. The order given here does not decide the order of the slots.
  void Hold(std::initializer_list<int> skills) {
    auto& held = world.Get<SkillActiveIndex>(hero());
    held.clear();
    for (const int skill : skills) held.push_back({skill});
    arena.Step(2);
  }

  int CountBullets(int kind) const {
    int count = 0;
    bullets.ForEach([&](const BulletEntity& bullet) { count += bullet.index == kind; });
    return count;
  }

  // Positions in kHero's skill list, from Shot at 0 to Echo at 4; they index SkillStatus and fill
  // SkillActiveIndex.
  enum Skill { kShot, kShot2, kSpread, kBlades, kEcho };
  // Counted from boot at 0 in kLevel's stages: a stage inserted before relapse shifts it.
  static constexpr int kRelapse = 7;
  // Positions in kHero's bullet list, compared with BulletEntity's index.
  enum Bullet { kShotBullet, kShot2Bullet, kAuraBullet };

  ecs::World& world = arena.world;
  // Both components are needed: the hero is a target too, but does not come from a spawner.
  ecs::Query<SpawnerEntity, EffectTarget> enemies;
  ecs::Query<BulletEntity> bullets;
};

TEST_F(WholeLevel, IsPlayedThroughACardToVictoryAndLeavesNothingBehind) {
  EXPECT_EQ(enemies.Count(), 3);
  EXPECT_THAT(CardsIn("Slots"), ElementsAre("Shot I"));
  KillEnemies();
  EXPECT_THAT(TakeEvents(), ElementsAre("play0 on", "play0 off"));

  // The slimes' 6 experience has dropped a card pickup on the hero, which opens this choice.
  Tap("Shot II");
  arena.StepSeconds(1);
  EXPECT_EQ(Time::scale(), 0);
  // The slot changes as soon as the card is picked, although the result still holds the clock; the
  // new bullets have to wait for Close.
  EXPECT_THAT(CardsIn("Slots"), ElementsAre("Shot II"));
  Tap("Close");
  arena.StepSeconds(1);
  EXPECT_GT(CountBullets(kShot2Bullet), 0);

  AwaitEnemies();
  KillEnemies();
  EXPECT_TRUE(IsShown("Victory"));
  hud->Quit();
  arena.StepSeconds(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("quit"));
  // Kills start again with each stage while gold adds up, 30 and then 40 with the boss's 10.
  // Experience was set back to 0 by the card, which leaves the boss's 2. The first line still
  // lists Shot because it dates from before the pick.
  EXPECT_THAT(services->submitted, ElementsAre("stage 1: flag 0, 3 kills, 30 gold, 0 rage, 6/0 exp, [Shot]",
                                               "stage 2: flag 0, 1 kills, 40 gold, 0 rage, 2/0 exp, [Shot2]",
                                               "level at 2: flag 0, 1 kills, 40 gold"));

  test::EnterScene("[{name: Lobby}]");
  arena.Step(2);
  // WithDisabled also finds objects that were merely switched off. The extra parentheses keep the
  // comma in the template arguments from splitting the macro's argument.
  EXPECT_TRUE((ecs::Query<LevelObject, ecs::WithDisabled>().IsEmpty()));
  Start();
  EXPECT_THAT(CardsIn("Slots"), ElementsAre("Shot I"));
  EXPECT_THAT(TakeEvents(), ElementsAre("play0 on"));
}

TEST_F(WholeLevel, ARestartSweepsSilentlyAndEarnsNothing) {
  const ecs::Entity oldHero = hero(), oldEnemy = enemies.First();
  // This component can still be read after its entity has gone, which lets the test see below that
  // the destroy message was turned off.
  for (const ecs::Entity entity : {oldHero, oldEnemy}) world.Add<CopyMatrixToTransformInstanceID>(entity);
  Restart();
  for (const ecs::Entity entity : {oldHero, oldEnemy}) {
    EXPECT_FALSE(world.Exists(entity));
    EXPECT_FALSE(world.Get<CopyMatrixToTransformInstanceID>(entity).isSendMessageOnDestroy);
  }

  // A dead hero must not spoil the next run: the new one has the full 50 from kHero and faces
  // three slimes again.
  Kill(hero());
  arena.StepSeconds(1);
  Restart();
  arena.StepSeconds(1);
  EXPECT_EQ(arena.hp(hero()), 50);
  EXPECT_EQ(enemies.Count(), 3);
  EXPECT_THAT(services->submitted, IsEmpty());
}

TEST_F(WholeLevel, ARestartTakesTheLobbysValuesAndKeepsTheGold) {
  engine::Global<LevelShared>() = {.stage = 1, .exp = 3, .expMax = 100};
  world.Singleton<LevelStatus>() = {.value = 7, .max = 50, .count = 12, .gold = 90};
  hud->Restart();
  // Empties the log between the request and the step that carries it out, so the list below holds
  // the restart's own calls.
  TakeAnalytics();
  arena.Step();
  EXPECT_THAT(TakeAnalytics(),
              ElementsAre("Set 7 50 100 3 0 90 1", "Disable play0", "Disable grow", "Enable boot", "Enable grow"));
  // With a stage of 1 boot passes over enter0 and goes on to enter1, whose spawner makes a single
  // king. In the Set line above, the count of 12 has become 0 while the gold of 90 stays.
  AwaitEnemies();
  EXPECT_EQ(enemies.Count(), 1) << "the boss";
  EXPECT_THAT(services->submitted, IsEmpty());
}

TEST_F(WholeLevel, AParkedTrackHasNoPanel) {
  TakeAnalytics();
  // The level has ten stages, 0 to 9, so none of these values names one. The first takes play0's
  // panel away; going from one such value to another must report nothing.
  for (const int stage : {99, -7, -1}) {
    world.Singleton<LevelStage>()[0].value = stage;
    arena.Step();
  }
  EXPECT_THAT(TakeAnalytics(), ElementsAre("Disable play0"));
}

TEST_F(WholeLevel, BulletsGoWithTheirStageOrTheirSkill) {
  Hold({kShot, kSpread});
  Tap("Rank up");
  arena.StepSeconds(2);
  // A shot falls every 0.5 and the darts stay where they are, so several have gathered by now and
  // their disappearance can be seen.
  ASSERT_GT(CountBullets(kShotBullet), 2);
  // A change of stage clears the darts, while the aura, which is bound to a held skill, stays.
  world.Singleton<LevelStatus>().stage = 5;
  arena.Step();
  EXPECT_EQ(CountBullets(kShotBullet), 0);
  EXPECT_EQ(CountBullets(kAuraBullet), 1);

  arena.StepSeconds(1);
  ASSERT_GT(CountBullets(kShotBullet), 0);
  arena.Spawn(Pickup(kNoPanel, 1));
  // Shot II replaces Shot, so the old skill's darts must go; Spread is still held and keeps its
  // aura.
  Tap("Shot II");
  arena.Step(2);
  EXPECT_EQ(CountBullets(kShotBullet), 0);
  EXPECT_EQ(CountBullets(kAuraBullet), 1);
}

TEST_F(WholeLevel, ASkillWithAPrerequisiteShowsInItsSlotForAsLongAsItIsHeld) {
  Hold({kShot, kBlades, kEcho});
  EXPECT_THAT(CardsIn("Slots"), ElementsAre("Shot I", "Echo", "Blades"));
  // Shot2 belongs to Shot's group and keeps Echo's slot as well as Shot did. In the last case Echo
  // is held alone and gets no slot.
  Hold({kShot2, kBlades, kEcho});
  EXPECT_THAT(CardsIn("Slots"), ElementsAre("Shot II", "Echo", "Blades"));
  Hold({kShot2, kBlades});
  EXPECT_THAT(CardsIn("Slots"), ElementsAre("Shot II", "Blades"));
  Hold({kEcho});
  EXPECT_THAT(CardsIn("Slots"), IsEmpty());
}

TEST_F(WholeLevel, ACooldownFillsItsBar) {
  Hold({kBlades});
  // The cooldown is stored as the time at which it ends. Waiting until more than 1.9 of the 2
  // seconds remain catches it at its start, so half a second later the bar stands at 0.5 / 2 =
  // 0.25.
  ASSERT_TRUE(arena.StepUntil([&] { return world.Get<SkillStatus>(hero())[kBlades].cooldown > Time::now() + 1.9; }));
  arena.StepSeconds(0.5f);
  EXPECT_NEAR(hud->GetActiveSkill(0, 0)[0]->cooldown->value(), 0.25f, 0.05f);
}

TEST_F(WholeLevel, APickupOfTwoChoicesIsOneSelection) {
  TakeAnalytics();
  arena.Spawn(Pickup(kConfirmedResult, 2));
  Tap("Best");
  arena.StepSeconds(0.2f);
  Tap("Best");
  arena.StepSeconds(0.5f);
  Tap("Close");
  arena.StepSeconds(2);
  // Both choices share one Begin and one End. The second has a card less, because Blades was taken
  // in the first, and Best now stands for Shot II.
  EXPECT_THAT(TakeAnalytics(), ElementsAre("Begin", "4 cards", "Skill Blades", "3 cards", "End", "Skill Shot II"));
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(WholeLevel, ARestartDropsAnOpenChoiceAndAKeysRank) {
  // The second run starts from what the first one's restart left, so a key or choice that survived
  // would show.
  for (int run = 0; run < 2; ++run) {
    arena.Spawn(Pickup(kNoPanel, 1));
    Tap("Spread");
    Tap("Rank up");
    arena.StepSeconds(0.5f);
    EXPECT_THAT(CardsIn("Keys"), ElementsAre("Fire"));

    arena.Spawn(Pickup(kConfirmedResult, 2));
    arena.StepSeconds(0.5f);
    // Makes sure that a choice is really open when the restart comes, or the checks after it would
    // prove nothing.
    ASSERT_THAT(CardsIn("Offer"), SizeIs(2));
    Restart();
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_FALSE(IsShown("Offer") || IsShown("Choice") || IsShown("Keys"));
    EXPECT_THAT(CardsIn("Slots"), ElementsAre("Shot I"));
  }
}

TEST_F(WholeLevel, ARestartTakesAwayTheNewsOfARankHoweverSoonItComes) {
  // The new rank is given 1, 2 or 10 steps to travel to the HUD, so the restart hits its notice at
  // different points on the way.
  for (const int frames : {1, 2, 10}) {
    world.Get<SkillActiveIndex>(hero()).push_back({kSpread});
    arena.Step(frames);
    Restart();
    EXPECT_THAT(CardsIn("Notices"), IsEmpty()) << frames;
    EXPECT_FALSE(IsShown("Keys")) << frames;
  }
}

TEST_F(WholeLevel, APanelMayAskForARestart) {
  const ecs::Entity oldHero = hero();
  // Nothing here calls Restart: entering the relapse stage has to bring it about, and the old
  // hero's end shows that it did.
  world.Singleton<LevelStage>()[0].value = kRelapse;
  arena.Step(2);
  EXPECT_FALSE(world.Exists(oldHero));
}

TEST_F(WholeLevel, AChoiceThatIsWithdrawnOrCutIntoStillEnds) {
  arena.Spawn(Pickup(kNoPanel, 1));
  arena.StepSeconds(0.5f);
  // Withdraws the choice while its cards are on the screen. The tap that follows must change no
  // skill and must still let the clock go.
  world.Switch<LevelSkill>(hero(), false);
  Tap("Shot II");
  arena.StepSeconds(0.5f);
  EXPECT_THAT(CardsIn("Slots"), ElementsAre("Shot I"));
  EXPECT_EQ(Time::scale(), 1);

  // The first of two choices is followed by one from elsewhere, as the slot machine's would be.
  TakeAnalytics();
  for (const auto& [value, count] : {std::pair(8, 2), {9, 1}}) {
    // Version 8 promises two choices, but version 9 arrives in place of the second. The version
    // and the buffer are written before LevelSkill is switched on, so that the offer is complete
    // once it is seen.
    world.Set(hero(), LevelSkillVersion{.value = value, .count = count, .selection = kNoResult});
    world.Set(hero(), ecs::Buffer<LevelSkill>{{kBlades}});
    world.Switch<LevelSkill>(hero(), true);
    Tap("Best");
    arena.StepSeconds(0.5f);
  }
  EXPECT_THAT(TakeAnalytics(), ElementsAre("Begin", "1 cards", "Skill Blades", "1 cards", "End"));
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(WholeLevel, TheProfilerSeesTheBridgesStepsOnlyWhileItIsOn) {
  auto& profiler = engine::Global<engine::Profiler>();
  EXPECT_EQ(profiler.Report(), "");
  profiler.isOn = true;
  hud->Restart();
  arena.Step(3);
  // The leading line break ties a name to the start of its line, so the Set of the bridge is not
  // mistaken for the one nested under Skills.
  for (const char* line : {"Restart: 1 calls", "\nSet: 3 calls", "\nSkills/UpdateSkillActive/Set: 2 calls"}) {
    EXPECT_THAT(profiler.Report(), testing::HasSubstr(line));
  }
}

/// A player who does anything at any moment, and afterwards only answers what is on the screen.
class RandomWalk : public WholeLevel, public testing::WithParamInterface<int> {
 protected:
  // Gives 0 to count - 1, which makes it usable as an index; count must be positive.
  int Draw(int count) { return random.NextInt(count); }

  // Of twelve equal draws, 0 to 5 stand for one action each, 6 and 7 drop a pickup, and the
  // remaining four click a button.
  void Act() {
    switch (Draw(12)) {
      case 0:
        return hud->Restart();
      case 1:
        return Kill(hero());
      case 2:
        return Pause();
      case 3:
        return Resume();
      case 4:
        return Quit();
      case 5:
        return KillEnemies();
      case 6:
      case 7:
        return DropPickup();
      default:
        return ClickAnything();
    }
  }

  void Pause() {
    hud->Pause();
    hud->TimeScale(0);
    isPaused = true;
  }

  void Resume() {
    // Clears the factors only after a pause made by this player, and forgets the pause so that a
    // second call does nothing.
    if (std::exchange(isPaused, false)) hud->ClearTimeScales();
  }

  void Quit() {
    hud->Quit();
    // Counted so that the test can compare the quits asked for with the quit events that arrive.
    ++quitCount;
  }

  void DropPickup() {
    // Panel runs from -1 to 3, choices from 1 to 3 and layout from 0 to 2. Separate declarators
    // are evaluated in order, so a seed repeats the same pickup; draws placed among a call's
    // arguments would have no fixed order.
    const int panel = Draw(5) - 1, choices = Draw(3) + 1, layout = Draw(3);
    arena.Spawn(Pickup(panel, choices, layout));
  }

  void ClickAnything() {
    const auto buttons = root->GetAllInChildren<ui::Button>();
    if (!buttons.empty()) buttons[Draw(std::ssize(buttons))]->OnSubmit();
  }

  /// False unless the game comes to run on for a while with nothing to click.
  bool Settles() {
    int calmFrames = 0;
    return arena.StepUntil([&] {
      // Counts calm frames in a row: a stopped clock, a card or a start button sets the count back
      // to 0, so more than 60 must pass undisturbed.
      calmFrames =
          Time::scale() == 1 && !root->GetInChildren<LevelSkillStyle>() && !IsShown("Start") ? calmFrames + 1 : 0;
      ClickAnything();
      return calmFrames > 60;
    });
  }

  engine::Random random = engine::Random::FromIndex(GetParam());
  bool isPaused = false;
  int quitCount = 0;
};

TEST_P(RandomWalk, NeverLeavesTheClockFrozenOrATaskHanging) {
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    for (int action = 0; action < 25; ++action) {
      Act();
      // Half of the time 0 or 1 steps follow, so that actions collide within a frame; otherwise 0
      // to 11.
      arena.Step(Draw(2) ? Draw(2) : Draw(12));
    }
    // The pause is the test's own factor of 0 and has to go first, or the clock could not get back
    // to 1 in Settles.
    Resume();
    ASSERT_TRUE(Settles());
    EXPECT_FALSE(IsShown("Offer") || IsShown("Choice"));
    EXPECT_EQ(hud->selectedSkillSelectionIndex(), -1);

    // A quit runs last on the task runner, so it arrives only when nothing before it hangs.
    Quit();
    arena.StepSeconds(1);
    // Expects exactly as many events as there were quits since the last check, neither lost nor
    // doubled, and resets the count for the next round.
    ASSERT_EQ(std::ranges::count(TakeEvents(), "quit"), std::exchange(quitCount, 0));
  }
}

// Seeds 0 to 7; the end of the range is exclusive.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomWalk, testing::Range(0, 8));

}  // namespace
}  // namespace Kestrova
