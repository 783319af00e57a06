/*
 * Drives a reward track with a free column and two paid tiers in a small scene written as text,
 * with tables built for each fixture. A fixture logs in, grants points and finds the track; a test
 * then builds rows, adds experience, buys or collects, and reads the result from text objects and
 * from notes left by events. Purchases and collects finish over later frames, so Settle has to
 * come before their checks. Reading the notes also removes them.
 */
#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "playerdata/IPurchaseData.h"
#include "screens/economy/purchase/MiniPurchaseManager.h"
#include "screens/economy/tracks/MiniFundAndWarOrderManager.h"
#include "screens/economy/tracks/MiniFundAndWarOrderStyle.h"
#include "startup/lobby/LoginManager.h"
#include "tests/screens/economy/purchase/RewardMenu.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;

// Doubled braces come out of fmt as single ones. Item is an inactive template whose events write a
// word into its own two texts, so a test can read which lock event and which state event came
// last.
std::string Column(const std::string& name) {
  return fmt::format(
      "{{name: {0}, MiniFundAndWarOrderRecParentStyle: {{style: {0}/Item}}, children: [{{name: Item, active: false, "
      "MiniFundAndWarOrderStyle: {{prefabParent: this, hasGoldUnLock: Lock.Text.text(open), noGoldUnLock: "
      "Lock.Text.text(shut), hasCollectEvent: State.Text.text(taken), noCollectEvent: State.Text.text(left)}}, "
      "children: [{{name: Lock, Text: {{}}}}, {{name: State, Text: {{}}}}]}}]}}",
      name);
}

const std::string kTrack = R"(
- name: Track
  Notes: {}
  MiniFundAndWarOrderManager:
    database: PreviewTable
    warOrderShowStyles: [Preview/Small, Preview/Large]
    lineParentStyle: Rows/Row
    ExpText: Exp
    levelText: Level
    progressbar: Bar
    lockSkill: Popups
    loading: Veil
    hasRewardToGet: this.Note(track can collect)
    noRewardToGet: this.Note(track nothing to collect)
    CollectRewardEvent: this.Note(track collecting)
    isMidOrderEvent: this.Note(track tier 0 owned)
    isMaxOrderEvent: this.Note(track tier 1 owned)
  children:
    - name: PreviewTable
      MiniCardLevelDatabase:
        _warOrderShowDatabase: [{prefabTargetName: Coins, styleIndex: 1, count: 40}, {prefabTargetName: Gems, count: 2}]
    - name: Preview
      children:
        - {name: Small, active: false, MiniFundAndWarOrderStyle: {prefabParent: this}}
        - {name: Large, active: false, MiniFundAndWarOrderStyle: {prefabParent: this}}
    - {name: Veil, active: false}
    - {name: Exp, Text: {}}
    - {name: Level, Text: {}}
    - {name: Bar, MixProgressbar: {}}
    - name: Rows
      children:
        - name: Row
          active: false
          MiniFundAndWarOrderLineParentStyle:
            miniFundAndWarOrderStyles: [Free, Tier0, Tier1]
            levelText: Number
            UnLockThisLine: Reached.Text.text(reached)
            LockThisLine: Reached.Text.text(ahead)
            InThisLine: Current.SetActive(true)
            UnInThisLine: Current.SetActive(false)
          children:
            - {name: Number, Text: {}}
            - {name: Reached, Text: {}}
            - {name: Current, active: false}
            - )" + Column("Free") +
                           "\n            - " + Column("Tier0") + "\n            - " + Column("Tier1") + "\n";

/// A pass of three rows reached at `first`, `second` and `third` points in all, in its free column and two tiers.
std::string PassTables(int first, int second, int third) {
  // The exp values are running totals, not the need of one row: 10, 20 and 40 mean needs of 10, 10
  // and 20. The count equals the row number, so a sum tells which rows were taken: rows 1 and 2
  // give 3, all three would give 6.
  std::string tokens;
  for (const char* level : {"-1", "0", "1"}) {
    int row = 0;
    for (const int exp : {first, second, third}) {
      ++row;
      tokens += fmt::format(
          "{{name: P{0}{1}, type: Pass, level: {0}, exp: {2}, rewards: [{{name: {3}, type: {4}, count: {1}}}]}}, ",
          level, row, exp, level[0] == '0' ? "Gems" : "Coins", level[0] == '0' ? "Diamond" : "Gold");
    }
  }
  return "_purchaseTokens: [" + tokens +
         "], _purchaseItems: [{type: Pass, level: -1}, {type: Pass, level: 0, rewards: [{name: Scroll, type: Item, "
         "count: 1}]}, {type: Pass, level: 1}, {type: Fund, level: 0, rewards: [{name: Gems, type: Diamond, count: "
         "9}]}]";
}

class Tracks : public RewardMenu {
 protected:
  // Notes left by the setup are dropped at the end, so a test can expect exact event lists.
  explicit Tracks(int points, int first = 10, int second = 20, int third = 40)
      : RewardMenu(kTrack, PassTables(first, second, third)) {
    LogIn();
    Grant(UserRewardType::Active, points, "");
    track = At("Track").Get<MiniFundAndWarOrderManager>();
    Settle(2);
    test::Notes::Take();
  }

  // Rows finds nothing to report before this, as the scene's text holds just the inactive row
  // template.
  void Build() {
    track->WarOrederShowCreate();
    Settle(3);
  }
  std::string Text(std::string_view path) const { return At(path).Get<engine::ui::Text>()->text(); }
  /// The track's level and experience, as "level exp".
  std::string Progress() const { return Text("Track/Level") + " " + Text("Track/Exp"); }
  /// Each shown row, as "number reached [current] free tier0" with each item as "lock/state".
  Texts Rows() const {
    // In a column the template Item comes first and the made item after it, so back() is the one
    // on show. Tier 1 is left out, so tests on it look at events or goldWarOrderLevelList.
    Texts rows;
    for (const engine::SceneObject& row : At("Track/Rows").children()) {
      if (!row.activeSelf()) continue;
      std::string text = row.Find("Number")->Get<engine::ui::Text>()->text() + " " +
                         row.Find("Reached")->Get<engine::ui::Text>()->text();
      if (row.Find("Current")->activeSelf()) text += " current";
      for (const char* column : {"Free", "Tier0"}) {
        const engine::SceneObject& item = row.Find(column)->children().back();
        text += fmt::format(" {}/{}", item.Find("Lock")->Get<engine::ui::Text>()->text(),
                            item.Find("State")->Get<engine::ui::Text>()->text());
      }
      rows.push_back(text);
    }
    return rows;
  }
  /// The track's own events since the last call.
  static Texts Events() { return test::Notes::Take("track "); }

  MiniFundAndWarOrderManager* track = nullptr;
};

// With the default totals, 25 points reach two rows and leave 5 of the 20 that the third needs.
class PassAt25 : public Tracks {
 protected:
  PassAt25() : Tracks(25) {}
};

TEST_F(PassAt25, TheExperienceIsSpentRowByRow) {
  Build();
  EXPECT_EQ(Progress(), "2 5/20");
  EXPECT_THAT(Rows(), ElementsAre("1 reached open/left shut/left", "2 reached current open/left shut/left",
                                  "3 ahead open/left shut/left"));
  EXPECT_THAT(Events(), testing::Each("track can collect"))
      << "the free column has two rows to collect, and the locked tiers, answering after it, hide none of them";

  // 25 + 15 is exactly the last total of 40, so the level reads Max with 0 left over, against the
  // last row's need of 20.
  track->AddExp(15);
  EXPECT_THAT(Events(), ElementsAre("track can collect"));
  EXPECT_EQ(Progress(), "Max 0/20");
  EXPECT_THAT(Rows(), ElementsAre("1 reached open/left shut/left", "2 reached open/left shut/left",
                                  "3 reached current open/left shut/left"));
}

TEST_F(PassAt25, BuyingATierUnlocksItsColumnAndOneCollectTakesEveryReachedRow) {
  Build();
  Events();
  MiniPurchaseManager::instance()->warOrderManager = &At("Track");
  track->BuyPass(0);
  Settle(6);
  EXPECT_THAT(Events(), testing::AllOf(testing::Contains("track tier 0 owned"),
                                       testing::Not(testing::Contains("track tier 1 owned"))));
  // The whole tier 0 column opens, even row 3, which is still ahead and is not collected below.
  EXPECT_THAT(Rows()[0], "1 reached open/left open/left");
  EXPECT_THAT(Rows()[2], "3 ahead open/left open/left");
  Close(outer());

  // Rows 1 and 2 hold 1 and 2 of their item, so the free column gives 3 coins and tier 0 gives 3
  // gems. Tier 1 pays coins too; unbought, it adds none, or the coins would read 6.
  track->CollectRewards();
  Settle(3);
  EXPECT_THAT(Cells(outer()), ElementsAre("Plain:Coin 3", "Plain:Gem 3")) << "each name with its two reached rows";
  EXPECT_THAT(Events(), ElementsAre("track collecting", "track nothing to collect"));
  EXPECT_THAT(Rows(), ElementsAre("1 reached open/taken open/taken", "2 reached current open/taken open/taken",
                                  "3 ahead open/left open/left"));
  EXPECT_FALSE(At("Track/Veil").activeSelf());
  // A collect that succeeds also logs one error entry with this text, which is expected here.
  EXPECT_THAT(test::TakeErrors(), ElementsAre(testing::HasSubstr("收集全部奖励")));

  Close(outer());
  // With the reached rows already taken, the popup stays closed, and the veil has to be down again
  // on this empty path too.
  track->CollectRewards();
  Settle(3);
  EXPECT_FALSE(outer().object().activeSelf()) << "nothing was left";
  EXPECT_FALSE(At("Track/Veil").activeSelf());
}

TEST_F(PassAt25, EachBoughtTierRaisesItsOwnEvent) {
  Build();
  Events();
  const struct {
    int level;
    const char* event;
  } cases[] = {{0, "track tier 0 owned"}, {1, "track tier 1 owned"}};
  for (const auto& c : cases) {
    track->UpdateAfterBuyPass(c.level, true);
    EXPECT_THAT(Events(), testing::Contains(c.event)) << c.level;
    // The index is the level plus one, since the free column is level -1: tier 0 sits at 1 and
    // tier 1 at 2.
    EXPECT_TRUE(track->goldWarOrderLevelList[c.level + 1]);
  }
  EXPECT_THAT(Rows()[0], "1 reached open/left open/left") << "the bought column is shown open";
}

class PassAt15 : public Tracks {
 protected:
  PassAt15() : Tracks(15, 10, 30, 60) {}
};

TEST_F(PassAt15, AddedExperienceCarriesIntoTheNextRow) {
  Build();
  EXPECT_EQ(Progress(), "1 5/20");
  // 15 + 20 = 35 points: 15 of them fill row 2 and 5 carry over. The next 24 make 59, one short of
  // the last total of 60.
  track->AddExp(20);
  EXPECT_EQ(Progress(), "2 5/30");
  track->AddExp(24);
  EXPECT_EQ(Progress(), "2 29/30") << "a row is reached only by its whole need";
}

class PassAt40 : public Tracks {
 protected:
  // Lands exactly on the last total, so the comparison has to include equality.
  PassAt40() : Tracks(40) {}
};

TEST_F(PassAt40, ExperienceEqualToAllRowsReachesTheLast) {
  Build();
  EXPECT_EQ(Text("Track/Level"), "Max");
  EXPECT_THAT(Rows().back(), testing::StartsWith("3 reached"));
}

TEST_F(PassAt25, AFundTierBoughtButNotTakenIsCollectedAsAFundItem) {
  bool isBought = false;
  // Buying through the data interface, past the track, leaves an owned tier whose reward is
  // untaken. The callback writes to a local by reference, so it has to run before the test
  // returns; Settle gives it the frames.
  IUserData::instance()->StartCoroutine(
      IPurchaseData::instance()->Buy(*LoginManager::userID(), PurchaseType::Fund, 0,
                                     [&](std::optional<std::int64_t> until) { isBought = until.has_value(); }));
  Settle(2);
  ASSERT_TRUE(isBought);
  track->QueryFundOrWarOrderPass(PurchaseType::Fund);
  Settle(6);
  EXPECT_THAT(Cells(outer()), ElementsAre("Plain:Gem 9"));
  EXPECT_TRUE(track->goldWarOrderLevelList[1]);
  EXPECT_FALSE(track->goldWarOrderLevelList[2]);
}

TEST_F(PassAt25, TheShopsPreviewIsMadeOnceFromItsTable) {
  // The second call must add nothing, or four items would be shown below. Coins asks for style 1,
  // Large; Gems names no style and gets the first, Small.
  for (int i = 0; i < 2; ++i) track->WarOrderShowInStoreCreate();
  Texts shown;
  for (const engine::SceneObject& item : At("Track/Preview").children()) {
    if (!item.activeSelf()) continue;
    const engine::SceneObject& cell = item.children().front();
    shown.push_back(
        fmt::format("{} {} {}", item.name(), cell.name(), cell.Find("Count")->Get<engine::ui::Text>()->text()));
  }
  EXPECT_THAT(shown, ElementsAre("Large Coin 40", "Small Gem 2"));
}

}  // namespace
}  // namespace Kestrova
