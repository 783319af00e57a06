/*
 * Checks the reward popups from the moment they are filled until their close sends icons flying
 * and credits the lobby. The outer popup adds up what is shown before a close, while the inner one
 * shows start-up rewards that are already credited. Tests fill a popup, read its cells, close it
 * and step about a second before comparing gold and energy. Notes tell which events fired, so they
 * are cleared before the step under test. The first tests cover when the role cache starts to
 * load.
 */
#include "engine/storage/Preferences.h"
#include "screens/collection/roles/Mini_RoleManager.h"
#include "tests/screens/economy/purchase/RewardMenu.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Skill = Mini_UnLockSkill::Skill;

class Popup : public RewardMenu {
 protected:
  // Takes one cached role as the sign of a loaded cache; an empty list counts as not loaded.
  bool IsRoleCacheLoaded() const { return !At("Roles").Get<Mini_RoleManager>()->roles().empty(); }
  bool IsShown(std::string_view caption) const { return outer().object().Find(caption)->activeSelf(); }
};

// With nothing to show there is no popup whose close could start the role cache, so start-up has
// to do it.
TEST_F(Popup, StartUpWithoutRewardsStartsTheRoleCacheAndOpensNothing) {
  LogIn();
  EXPECT_FALSE(inner().object().activeSelf());
  EXPECT_TRUE(IsRoleCacheLoaded());
}

TEST_F(Popup, TheFirstCloseOfAPopupNotMarkedForTheLevelStartsTheRoleCache) {
  // Has to happen before the login, so that this component cannot start the role cache itself. The
  // popup is also filled before the login and holds the cache back until it is closed.
  At("Popups").Get<Mini_LockSkill>()->set_enabled(false);
  outer().GetSkill({{.name = "Coins", .count = 5, .type = UserRewardType::Gold}});
  LogIn();
  EXPECT_TRUE(outer().object().activeSelf());
  EXPECT_FALSE(IsRoleCacheLoaded());
  Close(outer());
  Settle(10);
  EXPECT_TRUE(IsRoleCacheLoaded());
}

TEST_F(Popup, RewardsOfOneTypeFlyOnceWithTheirSum) {
  LogIn();
  const int gold = Gold(), energy = Energy();
  outer().Show({{.name = "Coins", .count = 100, .type = UserRewardType::Gold},
                {.name = "Purse", .count = 50, .type = UserRewardType::Gold},
                {.name = "Gems", .count = 30, .type = UserRewardType::Diamond},
                {.name = "Bolt", .count = 4, .type = UserRewardType::Energy}});
  // Cells go by name and flights by type: Coins and Purse have a cell each, but their 100 + 50
  // gold flies as one run.
  EXPECT_THAT(Cells(outer()), ElementsAre("Plain:Coin 100", "Plain:Coin 50", "Plain:Gem 30", "Plain:Bolt 4"));
  Close(outer());
  engine.StepSeconds(1);
  EXPECT_EQ(Gold() - gold, 150);
  EXPECT_EQ(Energy() - energy, 4);
  EXPECT_EQ(At("Icons").childCount(), 1) << "one run for the gold";
  EXPECT_EQ(At("Bolts").childCount(), 1);
  EXPECT_EQ(At("Gems").childCount(), 1) << "diamonds fly";
  EXPECT_EQ(shop->diamonds, 0) << "but are not credited by the popup";
  EXPECT_THAT(Cells(outer()), IsEmpty());
}

TEST_F(Popup, ASecondShowBeforeTheCloseAddsToTheFirst) {
  LogIn();
  const int gold = Gold();
  outer().Show({{.name = "Coins", .count = 100, .type = UserRewardType::Gold},
                {.name = "Cap", .count = 1, .type = UserRewardType::Accessory}});
  outer().Show({{.name = "Coins", .count = 20, .type = UserRewardType::Gold},
                {.name = "Purse", .count = 5, .type = UserRewardType::Gold}});
  // Coins was there already, so its cell grows to 100 + 20 = 120. Purse is new and gets its own
  // cell, though both are gold, and Cap stays from the first show.
  EXPECT_THAT(Cells(outer()), ElementsAre("Plain:Coin 120", "Weapon:Weapon 1", "Plain:Coin 5"));
  test::Notes::Take();
  Close(outer());
  EXPECT_THAT(test::Notes::Take("Outer"), ElementsAre("Outer first cap", "Outer cap again")) << "the first show's too";
  engine.StepSeconds(1);
  EXPECT_EQ(Gold() - gold, 125);

  // The close cleared the sums, so Coins shows 7 and not 127, and the total gain becomes 125 + 7 =
  // 132.
  outer().Show({{.name = "Coins", .count = 7, .type = UserRewardType::Gold}});
  EXPECT_THAT(Cells(outer()), ElementsAre("Plain:Coin 7")) << "a close starts afresh";
  Close(outer());
  engine.StepSeconds(1);
  EXPECT_EQ(Gold() - gold, 132);
}

TEST_F(Popup, TheFirstItemsCountPicksTheCaptionOfItsOwnShow) {
  LogIn();
  const struct {
    int count;
    bool isSkill;
  } cases[] = {{0, true}, {1, false}, {0, true}};
  // A first count of 0 picks the Skill caption and 1 picks Reward; the 9 coins in second place
  // have no say. Going back to 0 shows that the choice is made anew for each show.
  for (const auto& c : cases) {
    outer().Show({{.name = "Cap", .count = c.count, .type = UserRewardType::Accessory},
                  {.name = "Coins", .count = 9, .type = UserRewardType::Gold}});
    EXPECT_EQ(IsShown("Skill"), c.isSkill) << c.count;
    EXPECT_EQ(IsShown("Reward"), !c.isSkill) << c.count;
    Close(outer());
  }
}

TEST_F(Popup, ANameKeepsItsCellAndTheStyleGroupItWasMadeWith) {
  LogIn();
  outer().Show({{.name = "Cap", .count = 1, .type = UserRewardType::Accessory, .stage = 2}});
  EXPECT_THAT(Cells(outer()), ElementsAre("Weapon:Weapon 1"));
  // Two other children come before the reward cells, so the first reward is child 2. Stage 2 turns
  // on its mark C.
  EXPECT_TRUE(At("Popups/Outer").Find("Cells")->child(2).Find("Slot/Weapon/C")->activeSelf());
  EXPECT_THAT(test::Notes::Take("Outer"), ElementsAre("Outer plain off", "Outer weapon on"));
  Close(outer());
  test::Notes::Take();

  // Cap comes back as gold but keeps the weapon cell it was first made with, while the group
  // events follow its new type. The two Coins rewards share a cell of 5 + 7 = 12.
  outer().Show({{.name = "Cap", .count = 3, .type = UserRewardType::Gold},
                {.name = "Coins", .count = 5, .type = UserRewardType::Gold},
                {.name = "Coins", .count = 7, .type = UserRewardType::Gold}});
  EXPECT_THAT(Cells(outer()), ElementsAre("Weapon:Weapon 3", "Plain:Coin 12")) << "a name shows all of its amount";
  EXPECT_EQ(At("Popups/Outer/Cells").childCount(), 4);
  EXPECT_THAT(test::Notes::Take("Outer"), ElementsAre("Outer plain on", "Outer weapon off")) << "the groups go by type";
}

TEST_F(Popup, AFirstTimeEventFiresOncePerDevice) {
  LogIn();
  outer().Show({{.name = "Cap", .count = 1, .type = UserRewardType::Accessory}});
  test::Notes::Take();
  Close(outer());
  EXPECT_THAT(test::Notes::Take("Outer"), ElementsAre("Outer first cap", "Outer cap again"));
  // The name is part of the stored key, so each reward has its own mark. The close sets it, and
  // the second round finds it and fires neither event.
  EXPECT_EQ(engine::Get<engine::Preferences>().GetInt("Mini_UnLockSkillCap"), 1);

  outer().Show({{.name = "Cap", .count = 1, .type = UserRewardType::Accessory}});
  test::Notes::Take();
  Close(outer());
  EXPECT_THAT(test::Notes::Take("Outer"), IsEmpty());
}

TEST_F(Popup, StartUpRewardsShowTheirAmountAsTheStageAndAskForTheFirstKeyOnly) {
  LogIn();
  const int gold = Gold();
  const std::vector<UserRewardData> rewards{{"Silver", UserRewardType::PurchasePoolKey, 2},
                                            {"Coins", UserRewardType::Gold, 40},
                                            {"Unknown", UserRewardType::Item, 1},
                                            {"Bronze", UserRewardType::PurchasePoolKey, 1},
                                            {"Cap", UserRewardType::Accessory, 1}};
  inner().Show(rewards);
  EXPECT_TRUE(inner().object().activeSelf());
  // Five rewards give three cells: the unknown item and the second key get none. The dash stands
  // where other popups show a count.
  EXPECT_THAT(Cells(inner()), ElementsAre("Plain:Gem -", "Plain:Coin -", "Weapon:Weapon -"));
  // This is the third reward cell, as two other children come first. Cap's amount of 1 is used as
  // its stage and turns on mark B.
  EXPECT_TRUE(At("Popups/Inner/Cells").child(4).Find("Slot/Weapon/B")->activeSelf());
  EXPECT_THAT(shop->keys, ElementsAre("Silver"));
  Close(inner());
  engine.StepSeconds(1);
  EXPECT_EQ(Gold(), gold) << "the lobby credited these itself";
  EXPECT_TRUE(inner().object().Find("Skill")->activeSelf());
}

}  // namespace
}  // namespace Kestrova
