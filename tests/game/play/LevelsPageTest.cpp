#include "engine/scene/SceneObject.h"
#include "tests/support/TestEngine.h"
#include "tests/support/game/Bot.h"
#include "tests/support/game/Game.h"

namespace {

/// The screens that open from the levels page, used with a finger on the shipped content.
struct LevelsPage : testing::Test, test::Game {
  /// As the shop shows them; the levels page is shown again after.
  int diamonds() {
    OpenShop();
    const int shown = NumberAt("ShopPage/Diamonds/Label");
    Open("LevelsTab");
    return shown;
  }

  /// The guide level's first stage cleared, and the run left on the second.
  void LeaveOnTheSecondStage() {
    ClearStage("play1");
    Await("the second stage", [&] { return IsAt("play2"); });
    LeaveTheRun();
  }

  /// What the travel's panel says a quick travel finds, each as the name of the reward and its count, as "Gold 50".
  std::vector<std::string> QuickTravelPreview() const {
    std::vector<std::string> shown;
    for (engine::SceneObject* cell : Cells("Quick/Preview"))
      shown.push_back(
          fmt::format("{} {}", cell->name(), TextAt(fmt::format("Quick/Preview/{}/Count/Text", cell->name()))));
    return shown;
  }

  /// Leaves the run being played from the pause, for the lobby, which greets her with what it brought.
  void LeaveTheRun() {
    Step(5);
    LeaveTheLevel();
    TakeRewards();
  }
};

TEST_F(LevelsPage, AClearedStagesRewardsAreCollectedOnceAndKept) {
  LeaveOnTheSecondStage();
  EXPECT_FALSE(Find("RewardsButton/Red")) << "the second stage is chosen, and nothing of it is won yet";
  Open("RewardsButton");
  EXPECT_TRUE(Find("Rows/Content/Row/Locked"));
  EXPECT_FALSE(Find("CollectAll"));
  Tap("StagePanel/Window/Close");
  StepSeconds(0.5f);

  Open("Stages/Stage");
  EXPECT_TRUE(Find("RewardsButton/Red"));
  Open("RewardsButton");
  EXPECT_EQ(TextAt("Rows/Content/Row/Goal/Name"), "Clear the stage");
  EXPECT_TRUE(Find("Rows/Content/Row/Collect"));
  const int gold = purseGold();
  TapAndSettle("Rows/Content/Row/Collect");
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("StateReward")));
  EXPECT_THAT(CloseRewardPopup(), testing::Contains("Gold 50"));
  EXPECT_EQ(purseGold(), gold + 50);
  EXPECT_TRUE(Find("Rows/Content/Row/Done"));
  EXPECT_TRUE(Find("CollectAll")) << "the stage has more to give";
  Tap("StagePanel/Window/Close");
  StepSeconds(0.5f);
  const int diamondsBefore = diamonds();
  Open("RewardsButton");
  TapAndSettle("CollectAll");
  const std::vector<std::string> arrived = CloseRewardPopup();
  EXPECT_FALSE(Find("Rows/Content/Row/Collect"));
  EXPECT_FALSE(Find("CollectAll"));
  Tap("StagePanel/Window/Close");
  StepSeconds(0.5f);
  EXPECT_FALSE(Find("RewardsButton/Red"));
  EXPECT_THAT(arrived, testing::Contains(fmt::format("Diamond {}", diamonds() - diamondsBefore)))
      << "what arrives is shown, with its count";

  Relaunch();
  EnterLobby();
  Open("Stages/Stage");
  Open("RewardsButton");
  EXPECT_TRUE(Find("Rows/Content/Row/Done")) << "collected for good";
  for (engine::SceneObject* row : FindAll("Rows/Content/Row")) {
    EXPECT_TRUE(row->Find("Done")->activeInHierarchy() || row->Find("Locked")->activeInHierarchy())
        << "every reward that the stage has unlocked is collected";
  }
  EXPECT_EQ(purseGold(), gold + 50);
}

TEST_F(LevelsPage, ContinueIsOfferedOnlyWhereTheChosenStageKeptARun) {
  LeaveOnTheSecondStage();
  EXPECT_TRUE(Find("Actions/Continue/Red"));
  Open("Stages/Stage");
  EXPECT_FALSE(Find("Actions/Continue")) << "the first stage kept no run to go on with";
  EXPECT_EQ(TextAt("Actions/Play/Label"), "Play");
  // The stage where the run stopped: the second cell of the level's stages.
  const std::vector<engine::SceneObject*> stages = Cells("Stages");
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
  test::Bot(*this, 7).Play(900, [&] { return IsAt("play2"); });
  LeaveTheRun();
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
  const int energy = purseEnergy();
  Tap("Choices/GoOn");
  AwaitScene("Level1");
  Await("the second stage", [&] { return IsAt("play2"); });
  EnterLobby();
  EXPECT_EQ(purseEnergy(), energy - 5);
}

TEST_F(LevelsPage, TravelGivesWhatWasFoundWhileAwayAndAQuickTravelForEnergy) {
  EnterLobby();
  PassHours(3);
  Relaunch();
  EnterLobby();
  Open("TravelButton");
  EXPECT_EQ(TextAt("Away/Label").substr(0, 5), "03:00");
  EXPECT_TRUE(Find("TravelButton/Red"));
  ASSERT_TRUE(Find("Accrued/Gold"));
  const int found = std::stoi(TextAt("Accrued/Gold/Count/Text"));
  EXPECT_GT(found, 0);
  const int gold = purseGold();
  TapAndSettle("TravelPanel/Window/Body/Collect");
  CloseRewardPopup();
  EXPECT_EQ(purseGold(), gold + found);
  EXPECT_EQ(TextAt("Away/Label").substr(0, 5), "00:00") << "the travel starts again";
  EXPECT_TRUE(Find("TravelPanel/Window/Body/Nothing"));
  EXPECT_FALSE(Find("TravelButton/Red"));

  // Three quick travels a day, each for ten energy.
  for (int left = 2; left >= 0; --left) {
    const int energy = purseEnergy();
    TapAndSettle("Quick/Go");
    CloseRewardPopup();
    EXPECT_EQ(purseEnergy(), energy - 10);
    EXPECT_EQ(Find("Quick/Spent") != nullptr, left == 0) << left << " left";
  }
  Relaunch();
  EnterLobby();
  EXPECT_EQ(purseEnergy(), 0) << "all thirty spent";
  Open("TravelButton");
  EXPECT_TRUE(Find("Quick/Spent")) << "and none left for today";
}

TEST_F(LevelsPage, AQuickTravelFindsWhatThePanelShowsAlsoOnceTheFindsAreCollected) {
  EnterLobby();
  PassHours(3);
  Relaunch();
  EnterLobby();
  Open("TravelButton");
  const std::vector<std::string> before = QuickTravelPreview();
  ASSERT_FALSE(before.empty());
  // Collecting starts the travel again, and what a quick travel finds with it.
  TapAndSettle("TravelPanel/Window/Body/Collect");
  CloseRewardPopup();
  const std::vector<std::string> shown = QuickTravelPreview();
  TapAndSettle("Quick/Go");
  EXPECT_EQ(CloseRewardPopup(), shown) << "it showed " << testing::PrintToString(before) << " before the collect";
}

}  // namespace
