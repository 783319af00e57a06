/*
 * Runs the lobby from choosing a stage through paying energy and playing to collecting rewards.
 * The player's data is one object that survives scene changes, while Open builds the lobby scene
 * anew, so progress passes from visit to visit through the player and the shared level values.
 * Probe components turn the lobby's events into notes and its labels into text. The last test
 * checks, without a lobby, how a player's properties are shared with a level.
 */
#include "engine/core/Calendar.h"
#include "engine/ecs/ContentCatalog.h"
#include "level/components/LevelShared.h"
#include "playerdata/stored/Saved.h"
#include "startup/GameLevelData.h"
#include "startup/GameMain.h"
#include "startup/loading/GameAssetManager.h"
#include "startup/lobby/LevelValues.h"
#include "startup/lobby/LoginManager.h"
#include "tests/startup/Probe.h"
#include "tests/support/content/InlineContent.h"
#include "tools/packer/importers/Register.h"

namespace Kestrova {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Starts with a line break, which ends the "$unitTime: ..." line that Open puts in front of it.
// Stage ids run through the levels in order: Gate 1, Field 2, Hill 3, Mouth 4.
constexpr char kPlayer[] = R"(
keep: true
UserData: {}
UserDataMain:
  _energy: {max: 30, uintTime: $unitTime}
  _levels:
    - {name: Meadow, energy: 5, stageNames: [Gate, Field, Hill]}
    - {name: Cave, energy: 6, stageNames: [Mouth]}
  _stages:
    - name: Gate
      flag: DontCache
      energy: 5
      directRewards: [{type: Energy, count: 2}]
      indirectRewards: [{name: Unhurt, condition: NoDamage, values: [{type: Gold, count: 1}]}]
    - {name: Field, energy: 20, directRewards: [{name: Coins, type: Gold, count: 50}, {name: Plain, type: Gold, count: 1}]}
    - {name: Hill, flag: DontCache, energy: 3, spawnerAttribute: {hp: 1.5}}
    - {name: Mouth, flag: DontCache, energy: 6}
  _rewardPools: [{name: Crate, options: [{chance: 1, value: {name: Coins, type: Gold, count: 40}}]}]
)";

// Level and Stage are inactive templates, copied for the levels and stages shown. Both tabs use
// the same Stage template. A cell shows its title on its own Probe but reports its selection to
// the one on Lobby. Just Coins has a sprite, so Field's other reward, Plain, gets no cell.
constexpr char kLobby[] = R"(
- name: Lobby
  template: ui/canvas
  Probe: {}
  LoginManager:
    _onStart: this.Note(start)
    _onStageFailed: this.Note(failed)
    _onHotEnable: this.Note(hot)
    _onEnergyEnable: this.Note(affordable)
    _onEnergyDisable: this.Note(dear)
    _onEnergyTime: this.Show
    _stageStyleDestroyTime: 0.2
    _style: Levels/Viewport/Content/Level
    _levels:
      - name: Meadow
        title: The Meadow
        scenes: [{name: Scenes/Low.scene, stageIndices: [0, 1]}, {name: Scenes/High.scene, stageIndices: [2]}]
      - {name: Cave, title: The Cave, scenes: [{name: Scenes/Deep.scene, stageIndices: [0]}]}
    _rewards: [{name: Coins, sprite: ui/icons/coin}]
  children:
    - name: Levels
      template: ui/pager
      /Viewport/Content:
        ToggleGroup: {}
        children:
          - name: Level
            active: false
            rect: {size: 720}
            Toggle: {group: parent}
            LevelStyle:
              toggle: this
              scenes:
                - {stageStyle: Stages/Stage, toggle: Tabs/Low, onActiveFirst: Lobby.Note(first), onActiveDiff: Lobby.Note(low)}
                - {stageStyle: Stages/Stage, toggle: Tabs/High, onActiveFirst: Lobby.Note(first high)}
            children:
              - name: Tabs
                ToggleGroup: {}
                children: [{name: Low, Toggle: {group: parent}}, {name: High, Toggle: {group: parent}}]
              - name: Stages
                ToggleGroup: {}
                children:
                  - name: Stage
                    active: false
                    Probe: {}
                    Toggle: {group: parent}
                    StageStyle: {toggle: this, onTitle: this.Show, onSelected: Lobby.Note(selected), ranks: [Star], rewardStyle: Reward}
                    children: [{name: Star, active: false}, {name: Reward, active: false, StageRewardStyle: {}}]
)";

class Lobby : public testing::Test {
 protected:
  Lobby() {
    engine::Global<engine::Calendar>().set_clock([this] { return now; });
    LoginManager::onStageChanged().Add([this](const LoginManager::Stage& changed) {
      stage = fmt::format("{} {} #{}", changed.levelName, changed.name, changed.id);
    });
    for (const char* scene : {"Low", "High", "Deep"}) test::AddAsset(scene, "type: Scene");
  }

  /// Enters the lobby, and gives what it raised until it came to rest.
  Texts Open(int unitTime = 300) {
    // The player is made on the first visit only, so unitTime has no effect on later calls in the
    // same test.
    if (!IUserData::instance()) test::Spawn(fmt::format("$unitTime: {}{}", unitTime, kPlayer)).KeepAcrossScenes();
    lobby = test::EnterScene(kLobby).Get<LoginManager>();
    return Settle();
  }

  Texts Settle() {
    // One second is longer than the 0.2 seconds after which old stage cells are destroyed, so
    // these are gone when the notes are taken.
    game.StepSeconds(1);
    return Probe::Take();
  }

  /// Starts the selected level, plays it up to a stage with 7 gold, and comes back.
  Texts Play(int reached) {
    lobby->ApplyStart(true);
    Settle();
    // The level's scene is still waiting to load, as no streamed content is installed; clearing
    // the bars ends that load.
    GameAssetManager::instance()->ClearProgressBarAll(false);
    // Begins after the stage that ApplyStart has shared: when Gate was started, at stage 0,
    // Play(2) submits stages 1 and 2.
    for (int next = engine::Global<LevelShared>().stage + 1; next <= reached; ++next) {
      ILevelData::instance()->SubmitStage({}, next, 1, 7, 11, 12, 13, {}, {}).Step();
    }
    ILevelData::instance()->SubmitLevel({}, reached, 1, 7, {}).Step();
    return Open();
  }

  /// Each stage cell as its title, with "*" for a rank, "$" for a reward, "!" when locked and "<" when selected.
  static Texts Cells() {
    Texts cells;
    for (const StageStyle* style : engine::Get<engine::Scenes>().FindAll<StageStyle>()) {
      cells.push_back(style->object().Get<Probe>()->text + (style->ranks[0]->activeSelf() ? "*" : "") +
                      std::string(style->object().GetAllInChildren<StageRewardStyle>().size(), '$') +
                      (style->toggle->interactable() ? "" : "!") + (style->toggle->isOn() ? "<" : ""));
    }
    return cells;
  }

  template <class Style>
  static Style& Cell(int index) {
    return *engine::Get<engine::Scenes>().FindAll<Style>().at(index);
  }

  // The clock and the stage listener reach now and stage through this. Both are declared before
  // game and so are destroyed after the engine.
  engine::DateTime now = engine::DateTime::FromDate(2031, 5, 5);
  std::string stage;
  test::TestEngine game{Probe::Register, packer::RegisterImporters};
  LoginManager* lobby = nullptr;
};

TEST_F(Lobby, ListsTheStagesAndStaysPutUntilTheLastRunHasBeenPresented) {
  EXPECT_THAT(Open(), ElementsAre("first"));
  // Field shows one reward sign, and the locked Hill sits behind the High tab, which cannot be
  // chosen yet.
  EXPECT_THAT(Cells(), ElementsAre("1<", "2$!", "1!"));
  EXPECT_EQ(stage, "The Meadow 1 #1");
  EXPECT_FALSE(Cell<LevelStyle>(0).scenes[1].toggle->interactable());

  Texts paid;
  LoginManager::onAwake().Add([&](std::span<const UserRewardData> rewards) {
    std::string shown;
    for (const UserRewardData& reward : rewards) shown += fmt::format("{} {}, ", reward.name, reward.count);
    paid.push_back(fmt::format("{}{} gold, {} energy", shown, lobby->gold(), lobby->energy()));
  });
  EXPECT_THAT(Play(2), ElementsAre("hot"));
  // Back from the run, the lobby still shows the Low tab, although Hill is now open. RefreshLevel
  // is what moves on to it.
  EXPECT_THAT(Cells(), ElementsAre("1*", "2<", "1"));
  lobby->RefreshLevel();
  EXPECT_THAT(Settle(), ElementsAre("first high"));
  EXPECT_THAT(Cells(), ElementsAre("1*", "2", "1<"));
  EXPECT_EQ(stage, "The Meadow 1 #3");

  Cell<LevelStyle>(0).scenes[0].toggle->set_isOn(true);
  // With Hill's cell hidden and the Low tab chosen, RefreshStages settles on Field.
  Cell<StageStyle>(2).object().SetActive(false);
  lobby->RefreshStages();
  EXPECT_THAT(Settle(), ElementsAre("low", "selected"));
  EXPECT_EQ(stage, "The Meadow 2 #2");

  lobby->CollectAndQueryLevels();
  Settle();
  EXPECT_THAT(Cells(), ElementsAre("1*", "2", "1<"));
  // The gate's energy and the run's gold come unnamed, and are shown by their kinds.
  EXPECT_THAT(paid, ElementsAre("Energy 2, Coins 50, Plain 1, Gold 7, 58 gold, 27 energy", "58 gold, 27 energy"));
}

TEST_F(Lobby, LoadsWhatWasPaidForOnceWhateverIsSelectedMeanwhile) {
  Open();
  Play(3);
  EXPECT_THAT(lobby->levelIndices(), ElementsAre(0, 1));
  EXPECT_EQ(stage, "The Meadow 2 #2") << "it opens where the player last was";
  Cell<StageStyle>(2).toggle->set_isOn(true);
  // A cell of Meadow that is on its way out once Cave is chosen. Switching it on must not change
  // the stage, which stays at Cave's #4.
  const engine::Handle fading = &Cell<StageStyle>(0);

  lobby->ApplyStart(true);
  // The second call, in the same frame, must neither start nor charge again: "start" is noted
  // once.
  lobby->ApplyStart(true);
  Cell<LevelStyle>(1).OnSubmit();
  fading->toggle->set_isOn(true);
  EXPECT_EQ(stage, "The Cave 1 #4");
  EXPECT_THAT(Settle(), Contains("start").Times(1));
  // Stage index 2 and hp 1.5 belong to Hill, which was selected when ApplyStart was called, and
  // not to Cave, which was chosen afterwards.
  EXPECT_EQ(engine::Global<LevelShared>().stage, 2);
  EXPECT_EQ(engine::Global<SpawnerShared>().attribute.hp, 1.5f);
  EXPECT_EQ(GameMain::GetLevelTimes("Meadow"), 2);
  EXPECT_EQ(GameMain::GetSceneTimes("Scenes/High.scene"), 1);

  EXPECT_NE(engine::Get<engine::Scenes>().name(), "High") << "it waits for the streamed content";
  // The reader has nothing for any name, yet the scene then loads: it waits for the catalog to be
  // installed and not for certain contents.
  engine::Get<engine::ecs::ContentCatalog>().Install([](const std::string&) { return std::nullopt; });
  test::TakeErrors("streamed content");
  Settle();
  EXPECT_EQ(engine::Get<engine::Scenes>().name(), "High");

  for (const std::string pool : {"Crate", "None"}) {
    std::optional<IRewardData::Rewards> drawn;
    engine::Task draw = IRewardData::instance()->ApplyReward(pool, [&](const auto& answer) { drawn = answer; });
    while (draw.Step()) game.Step();
    // An unknown pool still answers, with an empty name and no values. If the callback had not
    // run, value() would throw.
    EXPECT_EQ(drawn.value().poolName, pool == "Crate" ? pool : "");
    EXPECT_EQ(drawn->values.size(), pool == "Crate" ? 1u : 0u);
  }
}

TEST_F(Lobby, ContinuesASavedRunUnlessTheEnergyIsShort) {
  Open();
  Play(1);
  lobby->ApplyStart(false);
  EXPECT_THAT(Settle(), ElementsAre("start"));
  // Rage 11 and expMax 13 are the values Play submitted with the stage, so the run was restored
  // and not begun anew.
  EXPECT_EQ(engine::Global<LevelPlayerShared>().skillRage, 11);
  EXPECT_EQ(engine::Global<LevelShared>().expMax, 13);

  // Energy stood at 27 after the first run. Continuing at Field took 20, and the 7 left are too
  // few to do so again.
  EXPECT_THAT(Open(), Contains("dear"));
  engine::Global<LevelShared>().expMax = 99;
  lobby->ApplyStart(false);
  EXPECT_THAT(Settle(), ElementsAre("failed"));
  // The refused start must leave the shared values alone, which the marker 99 shows.
  EXPECT_EQ(engine::Global<LevelShared>().expMax, 99);
  // A new run costs Meadow's 5, which the remaining 7 still cover, and it resets expMax to 0.
  lobby->ApplyStart(true);
  EXPECT_THAT(Settle(), ElementsAre("start"));
  EXPECT_EQ(engine::Global<LevelShared>().expMax, 0);
}

TEST_F(Lobby, CountsEnergyUpBetweenVisits) {
  Open();
  // No countdown is shown while the energy is full.
  EXPECT_EQ(The<Probe>().text, "");
  lobby->ApplyStart(true);
  Settle();
  now = now.AddSeconds(450);
  Open();
  // Starting left 25. In 450 seconds, at 300 a unit, one unit has come back, and the next is due
  // in 150 seconds. Open has used up one of these, hence 02'29''.
  EXPECT_EQ(lobby->energy(), 26);
  EXPECT_EQ(lobby->object().Get<Probe>()->text, "02'29''");

  lobby->set_selectedEnergy(27);
  // 1 + 148 = 149 seconds are not yet enough for the unit due at 150; the 2 seconds that follow
  // bring it.
  game.StepSeconds(148, 0.1f);
  EXPECT_THAT(Probe::Take(), ElementsAre("dear"));
  game.StepSeconds(2, 0.1f);
  EXPECT_THAT(Probe::Take(), ElementsAre("affordable"));
  EXPECT_EQ(lobby->energy(), 27);
}

TEST_F(Lobby, ShowsEnergyAboveTheMaximumAndNoClockWithoutAUnitTime) {
  for (const int stored : {45, 10}) {
    // A unit time of 0 is set by the first Open and stays, since later visits keep the player.
    // Energy then does not grow from 10, nor is 45 cut to the maximum of 30.
    Open(0);
    saved::Energy(30).set_value(stored);
    Open();
    game.StepSeconds(3);
    EXPECT_EQ(lobby->energy(), stored);
    EXPECT_EQ(lobby->object().Get<Probe>()->text, "");
  }
}

TEST(LevelValues, SumTheAttributesAndSortTheSkills) {
  test::TestEngine game;
  using enum UserAttributeType;
  // The two Hp entries add up to 4, and None counts for nothing. Of the 15 individual skills 14
  // find room, and the last one logs the error about Bolt.
  IUserData::LevelProperty property{
      .value = {"Knight", 6, std::vector<IUserData::Skill>(15, {UserSkillType::Individual, "Bolt", 0.5f}),
                std::vector<UserAttributeData>{{Hp, 1}, {Attack, 2}, {Hp, 3}, {Defence, 5}, {Recovery, 6}, {None, 9}}}};
  property.value.skills->push_back({UserSkillType::Group, "Fire"});
  // Sharing twice shows that the lists are started anew; if they grew, there would be two skill
  // groups at the end.
  for (int start = 0; start < 2; ++start) {
    EXPECT_TRUE(ShareLevelValues(property));
    EXPECT_EQ(test::TakeErrors("Bolt").size(), 1u);
  }
  EXPECT_EQ(engine::Global<SpawnerShared>().layerMask, 6);

  // An empty property resets the layer mask but returns false and leaves the hero as last shared,
  // which the checks below rely on.
  EXPECT_FALSE(ShareLevelValues(IUserData::LevelProperty()));
  EXPECT_EQ(engine::Global<SpawnerShared>().layerMask, 0);
  const auto& hero = engine::Global<LevelPlayerShared>();
  EXPECT_THAT((std::array{hero.effectTargetHPScale, hero.effectDamageScale, hero.effectTargetDamageScale,
                          hero.effectTargetRecovery}),
              ElementsAre(4, 2, 5, 6));
  EXPECT_EQ(hero.instanceName.view(), "Knight");
  EXPECT_EQ(hero.activeSkills.size(), 14u);
  EXPECT_EQ(hero.skillGroups.size(), 1u);
}

}  // namespace
}  // namespace Kestrova
