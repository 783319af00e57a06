#include "playerdata/UserDataMain.h"
#include "playerdata/rules/Rules.h"
#include "startup/lobby/LoginManager.h"
#include "tests/support/game/Scenario.h"

namespace Kestrova {
namespace {

/// The pass's track, with the activity points that a day of tasks would bring granted straight to the player's data.
struct TracksScenario : testing::Test, test::Scenario {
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
};

TEST_F(TracksScenario, TheTracksGiveTheirFreeRowsAndTheBoughtColumn) {
  EnterLobby();
  UserDataMain::instance()->rules().rewards.ApplyRewards({{"Active", UserRewardType::Active, 100}});
  // The lobby reads the tracks' rows as it opens.
  Relaunch();
  EnterLobby();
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
