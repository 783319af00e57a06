#include <map>
#include <set>
#include <string>

#include "battle-extensions/hud/Mini_USettlement.h"
#include "engine/ui/Text.h"

#include "engine/core/Time.h"
#include "level/components/LevelStatus.h"
#include "tests/support/game/Bot.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

struct Hud : testing::Test, test::Game {};

TEST_F(Hud, APauseThatRacesALevelUpLeavesOneOfThemInChargeOfTheClock) {
  std::set<bool> winners;
  for (int frames = 15; frames < 24; ++frames) {
    SCOPED_TRACE(frames);
    PassHours(1);
    EnterLevel(2);
    StepSeconds(0.2f);
    status().exp = status().expMax;
    Step(frames);
    finger().Tap(*Find("PauseButton"));
    StepSeconds(1);

    const bool isPaused = Find("Pause");
    winners.insert(isPaused);
    ASSERT_NE(isPaused, Find("Offer") != nullptr);
    EXPECT_EQ(engine::Time::scale(), 0);

    if (isPaused) Tap("Resume");
    Tap("Cards/Card");
    Tap("Picked/Continue");
    Step(3);
    EXPECT_EQ(engine::Time::scale(), 1);
  }
  EXPECT_EQ(winners.size(), 2) << "the frames must lie on both sides of the cards' arrival";
}

TEST_F(Hud, TheVictoryShowsItsRanksAndOpensItsChestOnce) {
  ClearStage("play1");
  ClearStage("play2");
  Tap("Chest");
  StepSeconds(0.5f);
  EXPECT_TRUE(Find("Cleared/Lit"));
  EXPECT_TRUE(Find("Unhurt/Lit"));
  EXPECT_TRUE(Find("Prize/Reward"));
  EXPECT_FALSE(Find("Chest"));

  Tap("Quit");
  AwaitScene("Login");
  EXPECT_EQ(engine::Time::scale(), 1);
  EXPECT_THAT(test::TakeWarnings(), testing::IsEmpty());
}

TEST_F(Hud, KillingAheadOfThePaceClimbsTheComboAndANewStageStartsItAgain) {
  EnterLevel(2);
  const auto rung = [&] { return Find("Combo/Rung")->Get<engine::ui::Text>()->text(); };
  Await("the first stage", [&] { return IsAt("play1") && Find("Combo/Rung"); });
  EXPECT_EQ(rung(), "Combo x1");
  status().count += 25;
  StepSeconds(0.5f);
  EXPECT_EQ(rung(), "Combo x4");

  ClearStage("play1");
  Await("the rest", [&] { return !IsAt("play1"); });
  StepSeconds(0.2f);
  EXPECT_FALSE(Find("Combo/Rung")) << "it is hidden between stages";
  Await("the second stage", [&] { return IsAt("play2") && Find("Combo/Rung"); });
  EXPECT_EQ(rung(), "Combo x1");
}

TEST_F(Hud, TheVictoryListsWhatEachSkillDealt) {
  ASSERT_EQ(test::Bot(*this).Play().end, test::Outcome::End::Won);
  Await("the victory", [&] { return Find("Damage/Header/Total"); });

  std::map<std::string, int> rows;
  int sum = 0;
  for (const Mini_USettlementStyle* row : All<Mini_USettlementStyle>()) {
    if (!row->object().activeInHierarchy()) continue;
    const int value = std::stoi(row->txt_value_->text());
    rows[row->txt_name_->text()] = value;
    sum += value;
  }
  // Her arrows and the skills of the cards she took; each row is named after the highest rank that has hit.
  EXPECT_GE(rows.size(), 3u) << testing::PrintToString(rows);
  for (const auto& [name, value] : rows) EXPECT_GT(value, 0) << name;
  EXPECT_EQ(Find("Damage/Header/Total")->Get<engine::ui::Text>()->text(), std::to_string(sum))
      << "every skill that dealt damage has its row, and each hit is counted once";
}

}  // namespace
}  // namespace Kestrova
