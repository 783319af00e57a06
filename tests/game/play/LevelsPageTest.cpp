#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "level/components/LevelStatus.h"
#include "playerdata/UserDataMain.h"
#include "playerdata/rules/Currency.h"
#include "playerdata/rules/Rules.h"
#include "screens/economy/stage/MiniStateRewardV1Manager.h"
#include "startup/lobby/LoginManager.h"
#include "tests/support/TestEngine.h"
#include "tests/support/game/Bot.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

/// The screens that open from the levels page, used with a finger on the shipped content.
struct LevelsPage : testing::Test, test::Game {
  static LoginManager& lobby() { return *LoginManager::instance(); }

  /// Taps, then lets the answer of the player data arrive and the loading veil go.
  void TapAndSettle(std::string_view path) {
    Tap(path);
    Step(2);
    Await("the veil to lift", [&] { return !Find("Busy/Veil"); });
  }

  /// Closes the popup of what was just granted, and waits for its coins to reach the purse.
  void TakeGold(int gold) {
    StepSeconds(0.5f);
    Tap("Popups/Rewards/Window/Body/OK");
    Await("the coins to land", [&] { return lobby().gold() == gold; });
  }

  /// The guide level's first stage cleared, and the run left on the second.
  void LeaveOnTheSecondStage() {
    ClearStage("play1");
    Await("the second stage", [&] { return status().stage == 1; });
    Step(5);
    Tap("PauseButton");
    Tap("Quit");
    Tap("Leave");
    AwaitScene("Login");
    TakeRewards();
    StepSeconds(2);
  }

  static int Energy() { return UserDataMain::instance()->rules().energy.userEnergy().value; }

  std::uint32_t ShownStage() const { return All<MiniStateRewardV1Manager>().front()->currentStageId.id; }
};

TEST_F(LevelsPage, AClearedStagesRewardsAreCollectedOnceAndKept) {
  LeaveOnTheSecondStage();
  EXPECT_FALSE(Find("RewardsButton/Red")) << "the second stage is chosen, and nothing of it is won yet";
  Open("RewardsButton");
  EXPECT_TRUE(Find("Rows/Content/Row/Locked"));
  EXPECT_FALSE(Find("CollectAll"));
  Tap("StagePanel/Window/Close");
  StepSeconds(0.5f);

  Tap("Stages/Stage");
  StepSeconds(0.5f);
  const std::uint32_t first = ShownStage();
  EXPECT_TRUE(Find("RewardsButton/Red"));
  Open("RewardsButton");
  EXPECT_EQ(TextAt("Rows/Content/Row/Goal/Name"), "Clear the stage");
  EXPECT_TRUE(Find("Rows/Content/Row/Collect"));
  const int gold = lobby().gold();
  TapAndSettle("Rows/Content/Row/Collect");
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("StateReward")));
  EXPECT_EQ(TextAt("Popups/Rewards/Window/Body/Cells/Cell/Gold/Count/Text"), "50");
  TakeGold(gold + 50);
  EXPECT_TRUE(Find("Rows/Content/Row/Done"));
  EXPECT_TRUE(Find("CollectAll")) << "the stage has more to give";
  const auto diamonds = [&] { return Ask<IUserData::Purchases>(&IUserData::QueryPurchases).diamond; };
  const int diamondsBefore = diamonds();
  TapAndSettle("CollectAll");
  EXPECT_EQ(TextAt("Popups/Rewards/Window/Body/Cells/Cell/Diamond/Count/Text"),
            std::to_string(diamonds() - diamondsBefore))
      << "what arrives is shown, with its count";
  StepSeconds(0.5f);
  Tap("Popups/Rewards/Window/Body/OK");
  StepSeconds(1);
  EXPECT_FALSE(Find("Rows/Content/Row/Collect"));
  EXPECT_FALSE(Find("CollectAll"));
  EXPECT_FALSE(Find("RewardsButton/Red"));
  for (const UserStageReward& reward : Ask<IUserData::Stage>(&IUserData::QueryStage, first).rewards) {
    EXPECT_EQ(reward.flag.Has(UserStageReward::Flag::Collected), reward.flag.Has(UserStageReward::Flag::Unlock))
        << reward.name;
  }

  Relaunch();
  AwaitScene("Login");
  StepSeconds(2);
  Tap("Stages/Stage");
  StepSeconds(0.5f);
  Open("RewardsButton");
  EXPECT_TRUE(Find("Rows/Content/Row/Done")) << "collected for good";
  EXPECT_EQ(lobby().gold(), gold + 50);
}

TEST_F(LevelsPage, ContinueIsOfferedOnlyWhereTheChosenStageKeptARun) {
  LeaveOnTheSecondStage();
  EXPECT_TRUE(Find("Actions/Continue/Red"));
  Tap("Stages/Stage");
  StepSeconds(0.5f);
  EXPECT_FALSE(Find("Actions/Continue")) << "the first stage kept no run to go on with";
  EXPECT_EQ(TextAt("Actions/Play/Label"), "Play");
  // The stage where the run stopped: the second cell of the level's stages.
  std::vector<engine::SceneObject*> stages;
  for (engine::SceneObject& stage : Find("Stages")->children()) {
    if (stage.activeSelf()) stages.push_back(&stage);
  }
  ASSERT_GE(stages.size(), 2u);
  finger().Tap(*stages[1]);
  StepSeconds(0.5f);
  EXPECT_TRUE(Find("Actions/Continue"));
  EXPECT_EQ(TextAt("Actions/Play/Label"), "New run");
  Open("Actions/Continue");
  EXPECT_TRUE(Find("ContinuePanel/Window/Body/Saved"));
}

TEST_F(LevelsPage, AContinueWithTheSameLoadoutSaysSoWhateverTheRunPicked) {
  // A played run, whose level-up picks are not all of the loadout's cards.
  test::Bot(*this, 7).Play(900, [&] { return status().stage >= 1; });
  Step(5);
  Tap("PauseButton");
  Tap("Quit");
  Tap("Leave");
  AwaitScene("Login");
  TakeRewards();
  StepSeconds(2);
  Open("Actions/Continue");
  EXPECT_TRUE(Find("Saved/Same")) << "nothing was changed since";
  EXPECT_FALSE(Find("Saved/Changed"));
  EXPECT_THAT(test::TakeWarnings("_cards"), testing::IsEmpty()) << "the page asks for no card that the player lacks";
}

TEST_F(LevelsPage, TheSavedRunIsShownWithItsLoadoutAndGoesOnWhereItStopped) {
  LeaveOnTheSecondStage();
  EXPECT_TRUE(Find("Actions/Continue/Red")) << "a saved run not looked at yet";
  Open("Actions/Continue");
  EXPECT_FALSE(Find("Actions/Continue/Red"));
  EXPECT_TRUE(Find("ContinuePanel/Window/Body/Saved"));
  EXPECT_EQ(TextAt("Saved/Where/SaveLevel"), "Sunny Glade");
  EXPECT_EQ(TextAt("Saved/Where/SaveStage"), "2");
  EXPECT_TRUE(Find("Saved/Gear/Role/Icon")) << "the role's skill";
  EXPECT_TRUE(Find("Saved/Taken/C0/Icon")) << "a card taken along";
  EXPECT_TRUE(Find("Saved/Same"));
  EXPECT_EQ(TextAt("Choices/GoOn/Price"), "5");
  const int energy = lobby().energy();
  Tap("Choices/GoOn");
  AwaitScene("Level1");
  Await("the second stage", [&] { return IsAt("play2"); });
  EXPECT_EQ(Energy(), energy - 5);
}

TEST_F(LevelsPage, TravelGivesWhatWasFoundWhileAwayAndAQuickTravelForEnergy) {
  EnterLobby();
  PassHours(3);
  Relaunch();
  AwaitScene("Login");
  StepSeconds(1);
  Open("TravelButton");
  EXPECT_EQ(TextAt("Away/Label").substr(0, 5), "03:00");
  EXPECT_TRUE(Find("TravelButton/Red"));
  ASSERT_TRUE(Find("Accrued/Gold"));
  const int found = std::stoi(TextAt("Accrued/Gold/Count/Text"));
  EXPECT_GT(found, 0);
  const int gold = lobby().gold();
  TapAndSettle("TravelPanel/Window/Body/Collect");
  TakeGold(gold + found);
  StepSeconds(1);
  EXPECT_EQ(TextAt("Away/Label").substr(0, 5), "00:00") << "the travel starts again";
  EXPECT_TRUE(Find("TravelPanel/Window/Body/Nothing"));
  EXPECT_FALSE(Find("TravelButton/Red"));
  EXPECT_EQ(Currency::Gold().balance(), gold + found);

  // Three quick travels a day, each for ten energy.
  for (int left = 2; left >= 0; --left) {
    const int energy = lobby().energy();
    TapAndSettle("Quick/Go");
    StepSeconds(0.5f);
    EXPECT_TRUE(Find("Popups/Rewards"));
    Tap("Popups/Rewards/Window/Body/OK");
    StepSeconds(1);
    EXPECT_EQ(lobby().energy(), energy - 10);
    EXPECT_EQ(Find("Quick/Spent") != nullptr, left == 0) << left << " left";
  }
  Relaunch();
  AwaitScene("Login");
  EXPECT_EQ(lobby().energy(), 0) << "all thirty spent";
  Open("TravelButton");
  EXPECT_TRUE(Find("Quick/Spent")) << "and none left for today";
}

TEST_F(LevelsPage, TheTracksGiveTheirFreeRowsAndTheBoughtColumn) {
  EnterLobby();
  UserDataMain::instance()->rules().rewards.ApplyRewards({{"Active", UserRewardType::Active, 100}});
  Open("PassButton");
  EXPECT_EQ(TextAt("PassPage/Progress/Level/Label"), "1");
  EXPECT_EQ(TextAt("PassPage/Progress/Bar/Label"), "0/500");
  EXPECT_TRUE(Find("PassPage/Rows/Content/Row/Paid/Item/Lock"));
  const int gold = lobby().gold();
  TapAndSettle("PassPage/Buttons/Collect");
  EXPECT_EQ(TextAt("Popups/Rewards/Window/Body/Cells/Cell/Gold/Count/Text"), "300");
  TakeGold(gold + 300);
  EXPECT_TRUE(Find("PassPage/Rows/Content/Row/Free/Item/Done"));
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("收集全部奖励")));

  TapAndSettle("PassPage/Buttons/Buy");
  EXPECT_EQ(TextAt("PaymentSheet/Window/Body/Item"), "The pass");
  StepSeconds(0.5f);
  TapAndSettle("PaymentSheet/Window/Body/Confirm");
  StepSeconds(0.5f);
  EXPECT_TRUE(Find("PassPage/Buttons/Owned"));
  EXPECT_FALSE(Find("PassPage/Buttons/Buy"));
  EXPECT_FALSE(Find("PassPage/Rows/Content/Row/Paid/Item/Lock"));
  EXPECT_EQ(TextAt("Popups/Rewards/Window/Body/Cells/Cell/Nest/Count/Text"), "2") << "what buying the pass gives";
  Tap("Popups/Rewards/Window/Body/OK");
  StepSeconds(0.5f);
  // The bought column's plumes go to the hero's items, and the popup shows them.
  TapAndSettle("PassPage/Buttons/Collect");
  EXPECT_EQ(TextAt("Popups/Rewards/Window/Body/Cells/Cell/Plume/Count/Text"), "10");
  Tap("Popups/Rewards/Window/Body/OK");
  StepSeconds(0.5f);
  EXPECT_TRUE(Find("PassPage/Rows/Content/Row/Paid/Item/Done"));
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("收集全部奖励")));
  std::optional<IUserData::PurchaseTokens> bought;
  lobby().StartTask(
      IUserData::instance()->QueryPurchaseTokens(PurchaseType::Pass, 0, [&](auto answer) { bought = answer; }));
  Await("the bought column", [&] { return bought.has_value(); });
  ASSERT_FALSE(bought->values.empty());
  EXPECT_TRUE(bought->values.front().flag.Has(UserPurchaseToken::Flag::Collected));

  Relaunch();
  AwaitScene("Login");
  StepSeconds(2);
  Open("PassButton");
  EXPECT_TRUE(Find("PassPage/Buttons/Owned")) << "the pass stays bought";
  EXPECT_TRUE(Find("PassPage/Rows/Content/Row/Paid/Item/Done"));
  EXPECT_FALSE(Find("PassTab/Red"));
}

}  // namespace
}  // namespace Kestrova
