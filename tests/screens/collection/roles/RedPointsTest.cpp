/*
 * Checks when the role cache tells its neighbours that an upgrade, a merge or an unlock is on
 * offer, and how the guide and the analytics take such signals. Most tests walk a table of cases
 * and build a fresh `RoleMenu` for each, so neither the peer log nor the stored data carries over.
 */
#include <fmt/format.h>

#include "tests/screens/collection/roles/RoleMenu.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Flag = IUserData::Roles::Flag;

// Both conditions are needed: 5 scrolls pay the price of 5 and a second row follows; 4 do not pay;
// 9 pay, but a lone row leaves nothing to rise to.
TEST(RoleRedPoints, AnUpgradeIsOfferedWhenTheItemsPayAndTheSlotHasAnotherEntry) {
  const struct {
    int scrolls;
    int hatLevels;
    bool expected;
  } cases[] = {{5, 2, true}, {4, 2, false}, {9, 1, false}};
  for (const auto& c : cases) {
    std::string levels = "{name: Hat I, styleName: Hat, itemName: Scroll, itemCount: 5, attributeValue: 2}";
    if (c.hatLevels == 2) levels += ", {name: Hat II, styleName: Hat, itemName: Scroll, itemCount: 1}";
    // Doubled braces come out of `fmt::format` as single ones. The rows in `levels` go in as an
    // argument, which is not parsed again, so theirs are written singly.
    RoleMenu menu(
        fmt::format("_accessoryDefaults: [{{name: Cap}}], _itemDefaults: [{{name: Scroll, count: {}}}],"
                    "_accessoryLevels: [{}]",
                    c.scrolls, levels));
    menu.Load();
    const std::string line = fmt::format("upgrade {}", c.expected);
    EXPECT_THAT(menu.peers.Take(), ElementsAre(line, "upstage false")) << c.scrolls << " of 5, " << c.hatLevels;
    EXPECT_EQ(menu.roles().CheckUpGrade(menu.roles().GetGroupId()), c.expected);
  }
}

TEST(RoleRedPoints, AnUpStageIsOfferedWhenMoreThanItsCountShareTheStageName) {
  const struct {
    int caps, stage;
    bool expected;
  } cases[] = {{3, 0, true}, {2, 0, false}, {3, 2, false}};
  for (const auto& c : cases) {
    // Without default accessories, the caps granted below are the only ones to count.
    RoleMenu menu("_accessoryDefaults: []");
    // The second argument is the stage here, as the reward's count is for an accessory.
    for (int i = 0; i < c.caps; ++i) menu.Grant(UserRewardType::Accessory, c.stage, "Cap");
    menu.Load();
    EXPECT_EQ(menu.roles().CheckUpStage(), c.expected) << c.caps << " at stage " << c.stage;
    // Loading reports the upgrade first and the merge last, hence `back()`.
    EXPECT_EQ(menu.peers.Take().back(), fmt::format("upstage {}", c.expected));
  }
}

TEST(RoleRedPoints, TheRolesFlagGuidesTheFirstUnlockAndAlwaysLetsTheRolesShow) {
  const struct {
    engine::Flags<Flag> flag;
    std::vector<std::string> expected;
  } cases[] = {{{}, {}}, {Flag::Unlock, {"unlock false"}}, {Flag::UnlockFirst, {"unlock true"}}};
  for (const auto& c : cases) {
    RoleMenu menu;
    // Called without `Load`, so the log holds this call's lines alone. An empty flag tells the
    // neighbours nothing, yet the roles may show.
    menu.roles().SetGuide_UnlockRole(c.flag);
    EXPECT_EQ(menu.peers.Take(), c.expected) << c.flag.bits();
    EXPECT_TRUE(menu.roles().isCanShowRole);
  }
}

TEST(RoleRedPoints, TheGuideCountsUnlocksAndOnlyEverClearsTheOtherTwo) {
  RoleMenu menu;
  Mini_Guide& guide = menu.guide();
  guide.SetGuide_UnLockRole(true);
  guide.SetGuide_UnLockRole(true);
  EXPECT_TRUE(guide.GetGuide_UnLockRole());
  // One false is enough to undo the two trues before it.
  guide.SetGuide_UnLockRole(false);
  EXPECT_FALSE(guide.GetGuide_UnLockRole());

  // Passing true does not switch these two on; the getters still answer false.
  guide.SetGuide_CanUpGrade(true);
  guide.SetGuide_CanUpStage(true);
  EXPECT_FALSE(guide.GetGuide_CanUpGrade());
  EXPECT_FALSE(guide.GetGuide_CanUpStage());
  // The cache's setters of the same names work differently: they pass either value on to the
  // neighbours.
  menu.roles().SetGuide_CanUpGrade(false);
  menu.roles().SetGuide_CanUpStage(true);
  EXPECT_THAT(menu.peers.Take(), ElementsAre("upgrade false", "upstage true"));
}

TEST(RoleRedPoints, CheckpointsReachTheAnalyticsOnlyWhenItHearsPages) {
  {
    // The inner block ends this menu before the next one is built, as both use the same
    // engine-wide state.
    RoleMenu menu;
    Mini_RoleManager::SetCheckPoint_Show("Role");
    Mini_RoleManager::SetCheckPoint_Change("EquipCap");
    Mini_RoleManager::SetCheckPoint_Hide("Role");
    EXPECT_THAT(menu.pages, ElementsAre("begin Role", "action EquipCap", "end Role"));
  }
  RoleMenu menu("", "", false);
  Mini_RoleManager::SetCheckPoint_Show("Role");
  Mini_RoleManager::SetCheckPoint_Hide("Role");
  EXPECT_THAT(menu.pages, IsEmpty());
}

}  // namespace
}  // namespace Kestrova
