/*
 * Plays the pass page from the free rewards to the bought column and then through a relaunch.
 * Activity points are written to the player's data first, and the lobby is relaunched so that its
 * page is built from them. Each collection or purchase raises a reward popup, which the test
 * closes and reads before the next tap.
 */
#include "playerdata/UserDataMain.h"
#include "playerdata/rules/Rules.h"
#include "startup/lobby/LoginManager.h"
#include "tests/support/game/Scenario.h"

namespace Kestrova {
namespace {

/// The pass's track, with the activity points that a day of tasks would bring granted straight to the player's data.
struct TracksScenario : testing::Test, test::Scenario {
  static LoginManager& lobby() { return *LoginManager::instance(); }
};

TEST_F(TracksScenario, TheTracksGiveTheirFreeRowsAndTheBoughtColumn) {
  EnterLobby();
  UserDataMain::instance()->rules().rewards.ApplyRewards({{"Active", UserRewardType::Active, 100}});
  // The lobby reads the tracks' rows as it opens.
  Relaunch();
  EnterLobby();
  Open("PassButton");
  EXPECT_EQ(TextAt("PassPage/Progress/Level/Label"), "1");
  // The bar counts from the row already reached: 100 points less the first row's 100 gives 0, and
  // 500 less 100 gives 400.
  EXPECT_EQ(TextAt("PassPage/Progress/Bar/Label"), "0/400") << "the second row is reached at 500 points in all";
  EXPECT_TRUE(Find("PassPage/Rows/Content/Row/Paid/Item/Lock"));
  const int gold = lobby().gold();
  TapAndSettle("PassPage/Buttons/Collect");
  EXPECT_THAT(CloseRewardPopup(), testing::Contains("Gold 300"));
  EXPECT_EQ(lobby().gold(), gold + 300);
  EXPECT_TRUE(Find("PassPage/Rows/Content/Row/Free/Item/Done"));
  // Exactly one error is expected from the collection. Taking it here also clears it, so that the
  // same check after the second collection finds one again and not two.
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("收集全部奖励")));

  TapAndSettle("PassPage/Buttons/Buy");
  EXPECT_THAT(Pay(), testing::StartsWith("The pass "));
  StepSeconds(0.5f);
  EXPECT_TRUE(Find("PassPage/Buttons/Owned"));
  EXPECT_FALSE(Find("PassPage/Buttons/Buy"));
  EXPECT_FALSE(Find("PassPage/Rows/Content/Row/Paid/Item/Lock"));
  EXPECT_THAT(CloseRewardPopup(), testing::Contains("Nest 2")) << "what buying the pass gives";
  // The bought column's plumes go to the hero's items, and the popup shows them.
  TapAndSettle("PassPage/Buttons/Collect");
  EXPECT_THAT(CloseRewardPopup(), testing::Contains("Plume 10"));
  EXPECT_TRUE(Find("PassPage/Rows/Content/Row/Paid/Item/Done"));
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("收集全部奖励")));
  // Stays empty until the callback runs, which tells "no answer yet" from an answer without
  // tokens. The callback writes to this local by reference, so the wait below must end before the
  // test does.
  std::optional<IUserData::PurchaseTokens> bought;
  lobby().StartTask(
      IUserData::instance()->QueryPurchaseTokens(PurchaseType::Pass, 0, [&](auto answer) { bought = answer; }));
  Await("the bought column", [&] { return bought.has_value(); });
  ASSERT_FALSE(bought->values.empty());
  EXPECT_TRUE(bought->values.front().flag.Has(UserPurchaseToken::Flag::Collected));

  Relaunch();
  EnterLobby();
  Open("PassButton");
  EXPECT_TRUE(Find("PassPage/Buttons/Owned")) << "the pass stays bought";
  EXPECT_TRUE(Find("PassPage/Rows/Content/Row/Paid/Item/Done"));
  EXPECT_FALSE(Find("PassTab/Red"));
}

}  // namespace
}  // namespace Kestrova
