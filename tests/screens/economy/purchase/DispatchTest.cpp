/*
 * Checks what DispatchRewards does with rewards that were already granted: which on-screen value
 * or cache each kind updates, and which kinds come back as popup entries. The fixture logs in and
 * settles first, so the tests start from loaded caches. A test notes the old values, grants
 * rewards, passes the granted records to the dispatcher and compares. Some values must change
 * within the call itself, while others are read only after Settle().
 */
#include <fmt/format.h>

#include "screens/collection/cards/MiniCarLevelLoginManager.h"
#include "screens/collection/roles/Mini_RoleManager.h"
#include "screens/economy/purchase/RewardDispatch.h"
#include "startup/lobby/LoginManager.h"
#include "tests/screens/economy/purchase/RewardMenu.h"

namespace Kestrova {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Dispatch : public RewardMenu {
 protected:
  Dispatch() {
    LogIn();
    Settle(10);
  }

  // Grants the rewards one by one and joins the records in that order, which the expected entries
  // rely on. Records of the same name are not merged: Silver granted as 1 and then 2 stays two
  // records.
  std::vector<UserReward> GrantAll(const std::vector<UserRewardData>& rewards) {
    std::vector<UserReward> granted;
    for (const UserRewardData& reward : rewards) {
      std::ranges::copy(Grant(reward.type, reward.count, reward.name), std::back_inserter(granted));
    }
    return granted;
  }
  // Writes an entry as name, count and stage, with a trailing word if it has a sprite, as in
  // "Coins 40 0 sprite". The ids are left out, since they differ with each grant.
  static Texts Entries(const std::vector<Mini_UnLockSkill::Skill>& entries) {
    Texts texts;
    for (const auto& entry : entries) {
      texts.push_back(fmt::format("{} {} {}{}", entry.name, entry.count, entry.stage, entry.sprite ? " sprite" : ""));
    }
    return texts;
  }
  Mini_RoleManager& roles() const { return *At("Roles").Get<Mini_RoleManager>(); }
  MiniCarLevelLoginManager& cards() const { return *At("Cards").Get<MiniCarLevelLoginManager>(); }
  static LoginManager& lobby() { return *LoginManager::instance(); }
  int ScrollsCached() const { return roles().GetUItemCount("Scroll"); }
  bool HasCachedRole(const std::string& name) const {
    return std::ranges::find(roles().roles(), name, &UserRole::name) != roles().roles().end();
  }
};

TEST_F(Dispatch, EachKindReachesItsMirrorOrCacheAndTheShownOnesBecomeEntries) {
  shop->diamonds = 100;
  const int energy = Energy(), energyMax = lobby().energyMax(), scrolls = ScrollsCached();
  const std::vector<UserReward> granted = GrantAll({{"Storm", UserRewardType::Card, 1},
                                                    {"Void", UserRewardType::Card, 2},
                                                    {"Coins", UserRewardType::Gold, 40},
                                                    {"Silver", UserRewardType::PurchasePoolKey, 1},
                                                    {"Silver", UserRewardType::PurchasePoolKey, 2},
                                                    {"Bolt", UserRewardType::Energy, 4},
                                                    {"Cap", UserRewardType::Accessory, 1},
                                                    {"Top", UserRewardType::EnergyMax, 5},
                                                    {"Gems", UserRewardType::Diamond, 30},
                                                    {"Mage", UserRewardType::Role, 1},
                                                    {"Scroll", UserRewardType::Item, 1},
                                                    {"Scroll", UserRewardType::Item, 2},
                                                    {"Room", UserRewardType::CardsCapacity, 1}});

  // Thirteen grants give twelve entries: the raised energy maximum is applied but not shown. The
  // single Storm card has stage 1, while Void with its count of 2 has stage 0. The two Scroll
  // grants stay separate entries.
  EXPECT_THAT(Entries(DispatchRewards(granted)),
              ElementsAre("Storm 1 1", "Void 2 0", "Coins 40 0 sprite", "Silver 1 0", "Silver 2 0", "Bolt 4 0",
                          "Cap 1 0", "Gems 30 0", "Mage 1 0", "Scroll 1 0", "Scroll 2 0", "Room 1 0"));
  // Nothing has settled yet, so the checks from here to the scrolls cover what the call changes by
  // itself: 100 + 30 diamonds, two key requests for two key records, and 1 + 2 scrolls.
  EXPECT_EQ(shop->diamonds, 130);
  EXPECT_THAT(shop->keys, ElementsAre("Silver", "Silver"));
  EXPECT_EQ(lobby().energyMax(), energyMax + 5);
  EXPECT_EQ(Energy(), energy) << "the popup's icons credit energy";
  EXPECT_EQ(ScrollsCached(), scrolls + 3);

  // The accessory, role and card are looked for after a wait, which gives their caches time to be
  // filled. Accessory and card are compared by id, so an older one of the same name would not
  // pass.
  Settle();
  const auto cap = std::ranges::find(granted, UserRewardType::Accessory, &UserReward::type);
  EXPECT_THAT(roles().accessorys(), Contains(testing::Field(&UserAccessory::id, cap->id)));
  EXPECT_TRUE(HasCachedRole("Mage"));
  const auto storm = std::ranges::find(granted, "Storm", &UserReward::name);
  EXPECT_EQ(cards().GetDicData().Find("Storm")->GetCardData().id, storm->id) << "the collection read the card again";
}

TEST_F(Dispatch, TheScreensCopiesDifferOnlyByTheirSwitches) {
  // The same five grants run under three sets of switches. Showing every reward adds the Top entry
  // and leaves the card at stage 0 instead of 1. Crediting energy changes no entry and only adds
  // the 4 energy, as the first and last cases show.
  const struct {
    const char* screen;
    RewardDispatchSwitches switches;
    Texts entries;
    int energyGained;
  } cases[] = {
      {"travel", {.showEveryReward = true}, {"Storm 1 0", "Bolt 4 0", "Top 5 0", "Mage 1 0", "Scroll 1 0"}, 0},
      {"paid items, stage panel and tracks", {}, {"Storm 1 1", "Bolt 4 0", "Mage 1 0", "Scroll 1 0"}, 0},
      {"stage reward row",
       {.creditEnergy = true, .showEveryReward = true},
       {"Storm 1 0", "Bolt 4 0", "Top 5 0", "Mage 1 0", "Scroll 1 0"},
       4},
  };
  for (const auto& c : cases) {
    // Read again in each round, because all cases share one login and their gains add up.
    const int energy = Energy(), energyMax = lobby().energyMax();
    const std::vector<UserReward> granted = GrantAll({{"Storm", UserRewardType::Card, 1},
                                                      {"Bolt", UserRewardType::Energy, 4},
                                                      {"Top", UserRewardType::EnergyMax, 5},
                                                      {"Mage", UserRewardType::Role, 1},
                                                      {"Scroll", UserRewardType::Item, 1}});
    // Taken between the grant and the dispatch, so the one scroll more found below is the
    // dispatcher's doing and not the grant's.
    const int scrolls = ScrollsCached();
    const bool wasRoleCached = HasCachedRole("Mage");
    EXPECT_EQ(Entries(DispatchRewards(granted, c.switches)), c.entries) << c.screen;
    Settle();
    // Compared after the wait, so that energy credited late would also be noticed in the cases
    // that expect none.
    EXPECT_EQ(Energy() - energy, c.energyGained) << c.screen;
    EXPECT_EQ(lobby().energyMax() - energyMax, 5) << c.screen << ": every copy raises the maximum";
    EXPECT_EQ(ScrollsCached(), scrolls + 1) << c.screen;
    // The first case meets the role while it is new to the cache.
    if (!wasRoleCached) {
      EXPECT_TRUE(HasCachedRole("Mage")) << c.screen << ": every copy hands roles to the cache";
    }
  }
}

}  // namespace
}  // namespace Kestrova
