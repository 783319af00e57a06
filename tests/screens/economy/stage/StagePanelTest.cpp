/*
 * Tests the stage panel: its reward rows, its page for continuing a saved run, its prices and its
 * first-time hints. A test plays the level through the player-data service with Reach, places
 * cards with Equip where the loadout matters, and announces a stage with Select, which makes the
 * panel read its data again. Results are read from the rows and cells, from stored preferences and
 * from the notes that the panel's scene events leave. Notes pile up until they are taken, so many
 * tests empty them just before the step they check.
 */
#include <fmt/format.h>

#include "engine/core/Type.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "playerdata/IUserData.h"
#include "screens/collection/cards/MiniCarLevelLoginManager.h"
#include "screens/collection/cards/MiniCarLevelLoginStyle.h"
#include "screens/collection/roles/Mini_RoleManager.h"
#include "screens/economy/EconomyNeighbours.h"
#include "screens/economy/stage/MiniStateRewardV1Manager.h"
#include "screens/economy/stage/MiniStateRewardV1SkillStyle.h"
#include "screens/economy/stage/MiniStateRewardV1Style.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"
#include "tests/screens/economy/purchase/RewardMenu.h"
#include "tests/support/analytics/PageRecorder.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Doubled braces are fmt's escape for single ones, and {0} is the cell's name. Equipping and
// locking each switch a child on or off, so a test can read a cell's state from the active flags
// of On and Locked.
std::string Cell(const std::string& name) {
  return fmt::format(
      "{{name: {0}, MiniStateRewardV1SkillStyle: {{equitEvent: On.SetActive(true), noEquitEvent: On.SetActive(false), "
      "lockEvent: Locked.SetActive(true), unLockEvent: Locked.SetActive(false)}}, children: [{{name: On, active: "
      "false}}, {{name: Locked, active: false}}]}}",
      name);
}

// Meadow's stages Gate (id 1) with four rewards, Field (id 2) with one and Hill (id 3) with none, whose items all
// have templates.
constexpr char kStages[] = R"(_stages: [
  {name: Gate, energy: 2, indirectRewards: [
    {name: Clear, condition: Normal, values: [{name: Coins, type: Gold, count: 10}, {name: Gems, type: Diamond, count: 5}]},
    {name: Swift, condition: Once, values: [{name: Purse, type: Gold, count: 7}]},
    {name: Unhurt, condition: NoDamage, values: [{name: Scroll, type: Item, count: 1}]},
    {name: Slayer, condition: KillCount, conditionValue: 30, values: [{name: Cap, type: Accessory, count: 1}]}]},
  {name: Field, flag: DontCache, energy: 2, indirectRewards: [{name: Clear, values: [{name: Purse, type: Gold, count: 15}]}]},
  {name: Hill, energy: 3}, {name: Mouth, energy: 3}, {name: Depths, energy: 3}])";

// Joined at start-up because the ten cells come from Cell(): six for cards, two for weapons, then
// Pk and Ro. `Cards` and `Popups` are objects of the base menu that the panel refers to by name.
// StageTable maps each skill to its card and type: Fire1 and Fire2 both belong to Fire, which lets
// a raised skill be matched with its card, while Slash1 and Spark1 are of type role. The opening
// line break puts the first entry on a line of its own once the text is spliced into the menu.
const std::string kPanel = R"(
- name: Skills
  SkillManager:
    _skills:
      - {name: Fire1, title: Blaze, sprite: ui/icons/coin}
      - {name: Fire2, title: Blaze II, sprite: ui/icons/coin}
      - {name: Frost1, title: Chill, sprite: ui/icons/coin}
      - {name: Wind1, title: Gust, sprite: ui/icons/coin}
      - {name: Storm1, title: Tempest, sprite: ui/icons/coin}
      - {name: Void1, title: Hollow, sprite: ui/icons/coin}
      - {name: Slash1, title: Slash, sprite: ui/icons/coin}
      - {name: Spark1, title: Spark, sprite: ui/icons/coin}
- name: StageTable
  MiniCardLevelDatabase:
    _stateRewardSkillDataDatase:
      - {skillName: Fire1, skillType: normal, cardName: Fire}
      - {skillName: Fire2, skillType: normal, cardName: Fire}
      - {skillName: Frost1, skillType: normal, cardName: Frost}
      - {skillName: Wind1, skillType: normal, cardName: Wind}
      - {skillName: Storm1, skillType: normal, cardName: Storm}
      - {skillName: Void1, skillType: normal, cardName: Void}
      - {skillName: Slash1, skillType: role, cardName: Knight}
      - {skillName: Spark1, skillType: role, cardName: Mage}
- name: Positions
  children:
    - {name: P0, MiniCarLevelLoginStyle: {}}
    - {name: P1, MiniCarLevelLoginStyle: {}}
    - {name: P2, MiniCarLevelLoginStyle: {}}
    - {name: P3, MiniCarLevelLoginStyle: {}}
    - {name: P4, MiniCarLevelLoginStyle: {}}
- name: Stage
  Notes: {}
  MiniStateRewardV1Manager:
    rewardStyle: Rows/Row
    sixNormalWeapStyles: [Cells/C0, Cells/C1, Cells/C2, Cells/C3, Cells/C4, Cells/C5]
    twoSupWeapStyles: [Cells/W0, Cells/W1]
    packageStyle: Cells/Pk
    charaStyle: Cells/Ro
    saveTitle: Save
    LevelSaveTitle: LevelTitle
    keepStartCostEnergyText: Continue
    restCostEnergyText: Restart
    db: StageTable
    cardManager: Cards
    lockSkill: Popups
    loading: Veil
    canActiveFirstSaveEventStageLevelTitle: [Meadow]
    hasRewardEvent: this.Note(rows)
    noRewardEvent: this.Note(no rows)
    collectReward: this.Note(collected all)
    redpointRewardOpen: this.Note(red on)
    redpointRewardClose: this.Note(red off)
    repointSaveOpen: this.Note(save red on)
    repointSaveClose: this.Note(save red off)
    haveKeepStartEvent: this.Note(saved run)
    noKeepStartEvent: this.Note(no saved run)
    hasEnageButtonChangeEvent: this.Note(affordable)
    unHasEnageButtonChangeEvent: this.Note(too dear)
    ExStyleSameSkillStyle: this.Note(same)
    ExStyleDifenceSkillStyle: this.Note(different)
    firstHasSaveEvent: this.Note(first saved run hint)
    firstRepointStateEvent: this.Note(first reward hint)
    ExStyleFullEvent: this.Note(cards full)
    ExStyleNoFullEvent: this.Note(cards room)
    WeaponFullEvent: this.Note(weapons full)
    WeaponNoFullEvent: this.Note(weapons room)
  children:
    - {name: Veil, active: false}
    - {name: Save, Text: {}}
    - {name: LevelTitle, Text: {}}
    - {name: Continue, Text: {}}
    - {name: Restart, Text: {}}
    - name: Rows
      children:
        - name: Row
          active: false
          MiniStateRewardV1Style:
            prefabParent: Items
            killCountText: Kills
            LockEvent: State.Text.text(locked)
            unlockEvent: State.Text.text(ready)
            hasCollectEvent: State.Text.text(collected)
            NormalEvent: Condition.Text.text(normal)
            OnceEvent: Condition.Text.text(once)
            NoDamageEvent: Condition.Text.text(unhurt)
            KillCountEvent: Condition.Text.text(kills)
          children: [{name: Items}, {name: Kills, Text: {}}, {name: State, Text: {}}, {name: Condition, Text: {}}]
    - name: Cells
      children: [)" + Cell("C0") +
                           ", " + Cell("C1") + ", " + Cell("C2") + ", " + Cell("C3") + ", " + Cell("C4") + ", " +
                           Cell("C5") + ", " + Cell("W0") + ", " + Cell("W1") + ", " + Cell("Pk") + ", " + Cell("Ro") +
                           "]\n";

/// Stands in for the talents' first-time state.
class TeachState final : public engine::Behaviour, public ITalentTeachState {
 public:
  static void Describe(engine::Type<TeachState>&) {}
  // Both answers are plain flags that a test sets by hand. They start false, so the talents count
  // as not ready until a test says otherwise.
  bool GetCanCheckTalentTeach() const override { return isReady; }
  bool GetHasAnyTag() const override { return isBusy; }
  bool isReady = false, isBusy = false;
};

class StagePanel : public RewardMenu {
 protected:
  // The panel is looked up only after the login has settled, and the notes of that start are
  // dropped, so each test begins with an empty list.
  StagePanel() : RewardMenu(kPanel, kStages) {
    LogIn();
    Settle(10);
    panel = At("Stage").Get<MiniStateRewardV1Manager>();
    // The role cache calls the registry's stage panel back when the first-time hint is due.
    menu->Get<Mini_UMain>()->ioc["MiniStateRewardV1Manager"] = engine::Handle<engine::Behaviour>(panel);
    test::Notes::Take();
  }

  /// The pages that the panel reports to the analytics are noted beside its events.
  void RecordPages() {
    // Pages and scene events go into one list, so their order can be checked as well. A test that
    // skips this runs without page analytics, and the panel then leaves stateContinueOpen false.
    auto& recorder = At("Stage").Add<test::PageRecorder>();
    recorder.notes = &test::Notes::notes();
    IAnalytics::instance() = &recorder;
  }

  /// Runs one operation of the service to its end.
  void Run(const std::function<engine::Task(IUserData&, std::uint32_t)>& call) {
    // Needs a logged-in user, since the id is dereferenced. The two frames let the operation
    // finish before Run returns, so a call may refer to locals of its caller.
    IUserData& service = *IUserData::instance();
    service.StartCoroutine(call(service, *LoginManager::userID()));
    Settle(2);
  }
  /// Plays Meadow up to its stage with that index, carrying those skills into it.
  void Reach(int stage, const Texts& skills = {}) {
    // Applying the level comes first, as the stages are submitted to the run that it starts. With
    // stage 0 the loop does not run and nothing else happens.
    Run([](IUserData& service, std::uint32_t id) { return service.ApplyLevel(id, 1, 0, [](auto) {}); });
    for (int entered = 1; entered <= stage; ++entered) {
      // Only the last submit carries the skills. Reach(2, {"Fire1"}) submits stage 1 with none and
      // stage 2 with Fire1, so the saved run holds what was carried into the stage asked for.
      const Texts carried = entered == stage ? skills : Texts();
      Run([&](IUserData& service, std::uint32_t id) {
        return service.SubmitStage(id, {}, entered, 0, 0, 7, 8, 9, carried, [](int) {});
      });
    }
  }
  void Select(std::uint32_t id, const std::string& name = "1") {
    // Raises the lobby's own event, as if the player had moved to another stage. The id picks the
    // stage: 1 is Gate, 2 is Field and 3 is Hill. The name is only text, which the panel shows as
    // the title of a saved run. The frames after it let the panel fetch and show the answers.
    LoginManager::onStageChanged().Invoke({.name = name, .levelName = "Meadow", .id = id});
    Settle(3);
  }
  /// The shown rows, as "condition state items".
  Texts Rows() const {
    Texts rows;
    for (const engine::SceneObject& row : At("Stage/Rows").children()) {
      // Leaves out the inactive template, which is the first child, and rows put aside for later
      // use.
      if (!row.activeSelf()) continue;
      const auto text = [&](const char* name) { return row.Find(name)->Get<engine::ui::Text>()->text(); };
      rows.push_back(fmt::format("{} {} {}", text("Condition"), text("State"), row.Find("Items")->children().size()));
    }
    return rows;
  }
  // Counts hidden rows too, less the template. It therefore grows only when a new row is made, not
  // when an old one is shown again.
  std::size_t RowsMade() const { return At("Stage/Rows").children().size() - 1; }
  /// The card cells, each as the skill it shows or "-" when it shows nothing equipped.
  Texts CardCells() const {
    Texts cells;
    for (const auto& cell : panel->sixNormalWeapStyles) {
      // The skill's name is read only while On is active, so a name left over in a cleared cell
      // does not count.
      cells.push_back(cell->object().Find("On")->activeSelf() ? cell->GetCardSkillName() : "-");
    }
    return cells;
  }
  /// Places the cards with those skills at the equip positions, in order.
  void Equip(const Texts& skills) {
    MiniCarLevelLoginManager& cards = *At("Cards").Get<MiniCarLevelLoginManager>();
    // Starts from an empty list, because each call gives the complete loadout. The panel is not
    // told: a test has to select the stage, open the continue page or run the check before the
    // change can show.
    cards.exStyle.clear();
    // Goes through all five positions, so a shorter loadout also clears those that an earlier,
    // longer one had filled.
    for (int i = 0; i < 5; ++i) {
      MiniCarLevelLoginStyle& position = *At(fmt::format("Positions/P{}", i)).Get<MiniCarLevelLoginStyle>();
      position.SetEquiteType(i < static_cast<int>(skills.size()));
      // Each card gets a single skill. The name below drops exactly one character, so "Fire1"
      // gives "Fire"; a skill passed in needs a one-digit level at its end.
      position.miniCarLevelLoginData.cardData.skillNames =
          i < static_cast<int>(skills.size()) ? Texts{skills[i]} : Texts{};
      // The cards are named as their first skill, without its level.
      position.miniCarLevelLoginData.cardData.name =
          i < static_cast<int>(skills.size()) ? skills[i].substr(0, skills[i].size() - 1) : "";
      cards.exStyle.emplace_back(&position);
    }
  }

  MiniStateRewardV1Manager* panel = nullptr;
};

TEST_F(StagePanel, RowsAreReusedAndReturnedAsStagesChange) {
  // One submitted stage makes Gate's Normal reward ready, while its other three conditions stay
  // unmet.
  Reach(1);
  Select(1);
  EXPECT_THAT(Rows(), ElementsAre("normal ready 2", "once locked 1", "unhurt locked 1", "kills locked 1"));
  // Index 4 is the fourth row, as index 0 is the template. The 30 is Slayer's conditionValue.
  EXPECT_EQ(At("Stage/Rows").children()[4].Find("Kills")->Get<engine::ui::Text>()->text(), "30");
  EXPECT_THAT(test::Notes::Take(), ElementsAre("rows", "red on", "no saved run", "save red off", "affordable"));
  // Continuing costs the stage's energy, 2 for Gate, and restarting costs the level's, 5.
  EXPECT_EQ(At("Stage/Continue").Get<engine::ui::Text>()->text(), "2");
  EXPECT_EQ(At("Stage/Restart").Get<engine::ui::Text>()->text(), "5");

  Select(2);
  EXPECT_THAT(Rows(), ElementsAre("normal locked 1"));
  EXPECT_THAT(test::Notes::Take(), ElementsAre("rows", "red off", "no saved run", "save red off", "affordable"));
  // Field needs one row of the four, so three are hidden and kept for reuse.
  EXPECT_EQ(panel->unActiverStyles.size(), 3u);

  Select(1);
  EXPECT_EQ(Rows().size(), 4u);
  EXPECT_EQ(RowsMade(), 4u) << "the hidden rows come back instead of new ones";
  EXPECT_TRUE(panel->unActiverStyles.empty());

  // Hill has no rewards. The panel reports that through its event and does not hide Gate's rows.
  Select(3);
  EXPECT_EQ(Rows().size(), 4u) << "a stage without rewards leaves the rows as they are";
  EXPECT_THAT(test::Notes::Take(), testing::Contains("no rows"));
  EXPECT_TRUE(panel->GetStateRewardCanCheck());
}

TEST_F(StagePanel, CollectingAllShowsTheGrantsAndStartsTheFirstTutorialOnce) {
  RecordPages();
  Reach(1);
  Select(1);
  // Selecting the stage has left notes of its own; without this they would mix with those of the
  // collecting.
  test::Notes::Take();
  panel->CollectRewards();
  Settle(4);
  EXPECT_THAT(Cells(outer()), ElementsAre("Plain:Coin 10", "Plain:Gem 5"));
  EXPECT_THAT(Rows(), ElementsAre("normal collected 2", "once locked 1", "unhurt locked 1", "kills locked 1"))
      << "the stage is read again";
  EXPECT_THAT(test::Notes::Take(), testing::IsSupersetOf({"collected all", "red off", "action CollectStateReward"}));
  EXPECT_TRUE(engine::Get<engine::Preferences>().HasKey("MiniFirstRepoindState"));
  EXPECT_TRUE(At("Cards").Get<MiniCarLevelLoginManager>()->directActionUpLevel);
  EXPECT_FALSE(At("Stage/Veil").activeSelf());
  EXPECT_EQ(shop->diamonds, 5);

  // Put back by hand, so that a second collect which wrongly started the tutorial again would be
  // seen.
  At("Cards").Get<MiniCarLevelLoginManager>()->directActionUpLevel = false;
  Close(outer());
  panel->CollectRewards();
  Settle(4);
  EXPECT_THAT(test::Notes::Take(), testing::Not(testing::Contains("collected all"))) << "nothing was left to collect";
  EXPECT_FALSE(At("Cards").Get<MiniCarLevelLoginManager>()->directActionUpLevel);
  EXPECT_FALSE(At("Stage/Veil").activeSelf());
}

TEST_F(StagePanel, ARowCollectBringsItsGoldToTheLobbyThroughThePopup) {
  Reach(1);
  Select(1);
  const int gold = Gold();
  // Child 1 is the first real row, Gate's Clear reward of 10 coins and 5 gems. Collecting through
  // the row logs its StateReward1 line even when it succeeds.
  At("Stage/Rows").children()[1].Get<MiniStateRewardV1Style>()->CollectReward();
  Settle(4);
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("StateReward1")));
  EXPECT_THAT(Cells(outer()), ElementsAre("Plain:Coin 10", "Plain:Gem 5"));
  EXPECT_EQ(Rows()[0], "normal collected 2");
  EXPECT_TRUE(panel->rewardRepointList.empty());
  EXPECT_THAT(test::Notes::Take(), testing::Contains("red off"));
  Close(outer());
  // Twenty frames are enough for the coin icons to land. Only the 10 coins count towards Gold();
  // the gems are not part of it.
  Settle(20);
  EXPECT_EQ(Gold(), gold + 10) << "the coins fly to the purse as the popup closes";

  // A refused collect still marks the row, and says so in the log.
  At("Stage/Rows").children()[1].Get<MiniStateRewardV1Style>()->CollectReward();
  Settle(4);
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("StateReward1"), HasSubstr("Can not check any reward")));
}

TEST_F(StagePanel, ASavedRunIsToppedUpWithTheCardsEquippedSinceOnlyWhenAllAreStillEquipped) {
  // The saved run has the cards Fire1, Frost1 and Wind1. In the first two cases all three are
  // still equipped, so the saved order is kept and the newcomers follow: Storm1 and Void1, then
  // just Storm1. In the third, Frost1 and Wind1 are gone, so Storm1 is not added and the saved
  // three are shown alone.
  const struct {
    Texts equipped;
    Texts shown;
  } cases[] = {
      {{"Fire1", "Frost1", "Wind1", "Storm1", "Void1"}, {"Fire1", "Frost1", "Wind1", "Storm1", "Void1", "-"}},
      {{"Storm1", "Wind1", "Fire1", "Frost1"}, {"Fire1", "Frost1", "Wind1", "Storm1", "-", "-"}},
      {{"Fire1", "Storm1"}, {"Fire1", "Frost1", "Wind1", "-", "-", "-"}},
  };
  // Slash1 is listed as a role's skill and Dash is not listed at all, so neither may turn up among
  // the card cells.
  Reach(2, {"Fire1", "Frost1", "Wind1", "Slash1", "Dash"});
  for (const auto& c : cases) {
    Equip(c.equipped);
    Select(3, "3");
    EXPECT_THAT(CardCells(), testing::ElementsAreArray(c.shown)) << c.equipped.size() << " equipped";
  }
  EXPECT_EQ(At("Stage/Save").Get<engine::ui::Text>()->text(), "3");
  // The role's skill has its own cell, Ro, which lights up. The first weapon cell stays dark.
  EXPECT_EQ(panel->GetContinueRoleSkillName(), "Slash1");
  EXPECT_TRUE(At("Stage/Cells/Ro/On").activeSelf());
  EXPECT_FALSE(At("Stage/Cells/W0/On").activeSelf());
}

TEST_F(StagePanel, TheContinuePageComparesTheSavedLoadoutWithTheCurrentOne) {
  RecordPages();
  Reach(2, {"Fire1", "Frost1", "Slash1"});
  Equip({"Fire1", "Frost1", "Wind1"});
  Select(3, "3");
  test::Notes::Take();
  // Wind1 is equipped but was not in the saved run. That still counts as the same loadout, because
  // each saved card is in place, and Wind1 fills the third cell.
  panel->AnalyticsStateContinue(true);
  EXPECT_THAT(test::Notes::Take(), ElementsAre("begin StateContinue", "same"));
  EXPECT_THAT(CardCells(), ElementsAre("Fire1", "Frost1", "Wind1", "-", "-", "-"));

  // The page has to be closed first, since opening an open one does nothing. The new loadout is
  // then compared at the next opening.
  panel->AnalyticsStateContinue(false);
  Equip({"Storm1", "Wind1"});
  panel->AnalyticsStateContinue(true);
  EXPECT_THAT(test::Notes::Take(), ElementsAre("end StateContinue", "begin StateContinue", "different"));
  EXPECT_THAT(CardCells(), ElementsAre("Storm1", "Wind1", "-", "-", "-", "-")) << "the cards equipped now";
  EXPECT_TRUE(At("Stage/Cells/Ro/On").activeSelf());
  panel->AnalyticsStateContinue(true);
  EXPECT_TRUE(test::Notes::Take().empty()) << "an open page is not opened again";
}

TEST_F(StagePanel, ACardRaisedInTheRunIsStillTheCardEquipped) {
  // The run raised Fire to level 2 while the card itself stands at level 1. Both skills belong to
  // the card Fire, so the comparison has to go by card: by skill name, Fire1 would look like a new
  // card and be added beside Fire2.
  Reach(2, {"Fire2", "Frost1", "Slash1"});
  Equip({"Fire1", "Frost1"});
  Select(3, "3");
  EXPECT_THAT(CardCells(), ElementsAre("Fire2", "Frost1", "-", "-", "-", "-")) << "not Fire twice";
  test::Notes::Take();
  panel->AnalyticsStateContinue(true);
  EXPECT_THAT(test::Notes::Take(), ElementsAre("same")) << "nothing was changed since";
}

// RecordPages is not called here. The comparison and the change of cells must not hang on a page
// being reported.
TEST_F(StagePanel, TheContinuePageComparesTheLoadoutsAlsoWithoutPageAnalytics) {
  Reach(2, {"Fire1", "Frost1", "Slash1"});
  Equip({"Storm1"});
  Select(3, "3");
  // Storm1 is not added, because neither Fire nor Frost is equipped any more. Opening the page
  // then swaps the cells to the current loadout.
  EXPECT_THAT(CardCells(), ElementsAre("Fire1", "Frost1", "-", "-", "-", "-"));
  test::Notes::Take();
  panel->AnalyticsStateContinue(true);
  EXPECT_THAT(test::Notes::Take(), ElementsAre("different"));
  EXPECT_THAT(CardCells(), ElementsAre("Storm1", "-", "-", "-", "-", "-"));
  EXPECT_FALSE(panel->stateContinueOpen) << "no page was sent";
}

TEST_F(StagePanel, TheSavedRunsRedPointStaysOffOnceSeen) {
  Reach(2, {"Fire1"});
  Select(3, "3");
  EXPECT_THAT(test::Notes::Take(), testing::Contains("save red on"));
  panel->ClearSaveRedpoint();
  // The key ends in the stage's id, 3, so having seen one saved run does not silence the red point
  // of another stage.
  EXPECT_TRUE(engine::Get<engine::Preferences>().HasKey("MiniSaveId3"));
  Select(3, "3");
  EXPECT_THAT(test::Notes::Take(),
              testing::AllOf(testing::Contains("save red off"), testing::Not(testing::Contains("save red on"))));
}

TEST_F(StagePanel, StartsOnlyWithTheContinuePrice) {
  Reach(2, {"Fire1"});
  Select(3, "3");
  LoginManager& lobby = *LoginManager::instance();
  // Hill costs 3 energy to continue, so 2 falls one short and 3 is just enough.
  lobby.set_energy(2);
  EXPECT_THAT(test::Notes::Take(), testing::Contains("too dear"));
  // False asks to continue the saved run and true to start the level afresh. A refused start must
  // leave the energy untouched.
  panel->ApplyStart(false);
  Settle(4);
  EXPECT_EQ(lobby.energy(), 2) << "nothing was started";
  // No frame passes between this and the check, so the panel has to answer a change of energy at
  // once.
  lobby.set_energy(3);
  EXPECT_THAT(test::Notes::Take(), testing::Contains("affordable"));
}

TEST_F(StagePanel, ARestartIsPricedAtTheLevelsEnergy) {
  Reach(2, {"Fire1"});
  Select(3, "3");
  // A stage whose saved run costs more to continue than the level does to start afresh.
  panel->keepStartNeedEngey = 9;
  // Five energy is below the continue price of 9 but equal to the restart price of 5. One amount
  // therefore tells the two prices apart: the continue is refused and the restart goes through.
  LoginManager::instance()->set_energy(5);
  // Clears earlier warnings, because the test uses a warning as the sign that the service was
  // asked.
  test::TakeWarnings();
  panel->ApplyStart(false);
  Settle(4);
  EXPECT_TRUE(test::TakeWarnings().empty()) << "nothing was asked of the player's data";
  panel->ApplyStart(true);
  Settle(4);
  // The lobby here lists no level, so the service is asked for none and says so.
  EXPECT_FALSE(test::TakeWarnings().empty()) << "five energy is the restart's price";
}

TEST_F(StagePanel, TheContinueCheckReportsEmptyPositionsOnlyWhileCardsAreLeftToPlace) {
  MiniCarLevelLoginManager& cards = *At("Cards").Get<MiniCarLevelLoginManager>();
  // The weapon note depends on the role cache's slots, which this test does not change. It is read
  // once and expected after each check.
  const char* weapons = At("Roles").Get<Mini_RoleManager>()->GetCheckEmptySlot() ? "weapons room" : "weapons full";
  Equip({"Fire1", "Frost1", "Wind1", "Storm1", "Void1"});
  panel->CheckExStyleFullInContinueButton();
  EXPECT_THAT(test::Notes::Take(), ElementsAre("cards full", weapons));

  Equip({"Fire1"});
  // Four positions are empty now, but with no card waiting in this dictionary the panel reports
  // neither full nor room.
  cards.downCarStyleDic.clear();
  panel->CheckExStyleFullInContinueButton();
  EXPECT_THAT(test::Notes::Take(), ElementsAre(weapons)) << "no card is left to place";
  // An empty handle will do, as it is the entry that shows that a card is left, not the card
  // behind it.
  cards.downCarStyleDic.TryAdd("Frost", engine::Handle<MiniCarLevelLoginStyle>());
  panel->CheckExStyleFullInContinueButton();
  EXPECT_THAT(test::Notes::Take(), ElementsAre("cards room", weapons));
}

TEST_F(StagePanel, TheFirstRewardHintWaitsForTheCardsAndTheTalents) {
  TeachState& talents = At("Stage").Add<TeachState>();
  // The panel finds the talents through this registry key, so it has to be set before the stage is
  // selected and the hint becomes due.
  menu->Get<Mini_UMain>()->ioc["MiniTalentManager"] = engine::Handle<engine::Behaviour>(&talents);
  Reach(1);
  Select(1);
  // The hint is already due, so these frames show that it is held back while the talents are not
  // ready, rather than merely late.
  Settle(5);
  EXPECT_THAT(test::Notes::Take(), testing::Not(testing::Contains("first reward hint")));
  talents.isReady = true;
  Settle(2);
  EXPECT_THAT(test::Notes::Take(), testing::Contains("first reward hint"));

  // Arms the hint once more. Having been shown does not end it; only the first collect-all does.
  panel->CheckSetRedPointOpen();
  Settle(2);
  EXPECT_THAT(test::Notes::Take(), testing::Contains("first reward hint"));

  // Once the first collect-all is made, the hint is not armed again.
  panel->CollectRewards();
  Settle(4);
  // Drops what the collecting noted, so that the check below sees only what the new call brings.
  test::Notes::Take();
  panel->CheckSetRedPointOpen();
  Settle(2);
  EXPECT_THAT(test::Notes::Take(), testing::Not(testing::Contains("first reward hint")));
}

TEST_F(StagePanel, TheFirstSavedRunHintFiresOnceTheRoleCacheIsUp) {
  Reach(2, {"Fire1"});
  Select(3, "3");
  // Gives the role cache the frames it needs to come up and call the panel back through the
  // registry.
  Settle(5);
  EXPECT_THAT(test::Notes::Take(), testing::Contains("first saved run hint"));
  EXPECT_FALSE(panel->fistSaveEnvetActiveUpdate);
  // Calls the hint's step directly. The flag was cleared when the hint fired, so a second call has
  // nothing to do.
  panel->FirstEventStartUpdate();
  EXPECT_THAT(test::Notes::Take(), testing::IsEmpty()) << "consumed";

  // The test stores the key itself. With it present, even at 0, selecting the same saved run again
  // must not bring the hint back.
  engine::Get<engine::Preferences>().SetInt("MiniFirstSave", 0);
  Select(3, "3");
  Settle(5);
  EXPECT_THAT(test::Notes::Take(), testing::Not(testing::Contains("first saved run hint")));
}

}  // namespace
}  // namespace Kestrova
