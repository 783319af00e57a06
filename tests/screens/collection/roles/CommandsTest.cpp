/*
 * Sends the role cache's commands (upgrade, merge, equip, choose a role) through a whole menu and
 * checks that the cache ends up agreeing with the player-data service. A test builds a `RoleMenu`,
 * loads it, gives a command and lets frames run with `Settle`, because the service's answer comes
 * later than the call. It then looks at the callback's answers, the cache, the service's own
 * `Stored` state, and the quests, pages and peer lines the command left behind. Loading writes
 * peer lines too, so tests that check those lines empty the log with `peers.Take()` before the
 * command.
 */
#include <algorithm>
#include <map>

#include "engine/core/Enum.h"
#include "tests/screens/collection/roles/RoleMenu.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Each accessory's places, as the cache and the service have them.
using Places = std::map<std::uint32_t, std::vector<UserAccessory::Group>>;

// Makes two accessory lists comparable whatever order they come in: the map orders the ids and the
// sort orders each one's places. An accessory worn nowhere keeps an entry with an empty list, so
// one that is missing altogether still shows up as a difference.
Places PlacesOf(const std::vector<UserAccessory>& accessories) {
  Places places;
  for (const UserAccessory& accessory : accessories) {
    std::vector<UserAccessory::Group> sorted = accessory.groups;
    // The pair compares the group first and the slot second: group 1, slot 5 comes before group 2,
    // slot 1.
    std::ranges::sort(sorted, {},
                      [](const UserAccessory::Group& place) { return std::pair(place.groupID, place.slotID); });
    places[accessory.id] = sorted;
  }
  return places;
}

// Keyed by name where `PlacesOf` is keyed by id, so two roles of one name would fall together and
// the later one would win. The sort takes the order of the group ids out of the comparison.
std::map<std::string, std::vector<std::uint32_t>> GroupsOf(const std::vector<UserRole>& roles) {
  std::map<std::string, std::vector<std::uint32_t>> groups;
  for (const UserRole& role : roles) {
    std::vector<std::uint32_t> sorted = role.groupIDs;
    std::ranges::sort(sorted);
    groups[role.name] = sorted;
  }
  return groups;
}

// Turns each quest into "TYPE COUNT" and keeps the order of arrival, which the tests check with
// `ElementsAre`.
std::vector<std::string> Quests(std::vector<CollectTaskData> quests) {
  std::vector<std::string> texts;
  for (const CollectTaskData& quest : quests)
    texts.push_back(fmt::format("{} {}", engine::EnumName(quest.type), quest.count));
  return texts;
}

/// Four levels of hats, priced 1, 2, 3 and 4 scrolls.
constexpr char kLongHats[] = R"(
_accessoryLevels: [
  {name: Hat I, styleName: Hat, itemName: Scroll, itemCount: 1, attributeValue: 2},
  {name: Hat II, styleName: Hat, itemName: Scroll, itemCount: 2, attributeValue: 3},
  {name: Hat III, styleName: Hat, itemName: Scroll, itemCount: 3, attributeValue: 4},
  {name: Hat IV, styleName: Hat, itemName: Scroll, itemCount: 4, attributeValue: 5},
  {name: Weapon I, styleName: Weapon, itemName: Scroll, itemCount: 1, attributeValue: 6},
  {name: Weapon II, styleName: Weapon, itemName: Scroll, itemCount: 2, attributeValue: 7}]
)";

// One upgrade followed from the call to the answer: the checks before `Settle` see the request
// under way, those after it see the result in the cache and in the service.
TEST(RoleCommands, AnUpgradeTheServiceAcceptsIsRepeatedOnTheCopy) {
  RoleMenu menu;
  menu.Load();
  menu.peers.Take();
  Mini_RoleManager& roles = menu.roles();
  const std::uint32_t cap = menu.AccessoryId("Cap"), hats = menu.SlotId("头饰槽");
  std::vector<bool> answers;

  roles.UpGrade(hats, cap, roles.GetGroupId(), [&](bool isDone) { answers.push_back(isDone); });
  EXPECT_TRUE(menu.isLoading());
  EXPECT_EQ(roles.GetAccessorySlotData(hats).level, 0) << "unchanged until the answer";
  menu.Settle();

  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_FALSE(menu.isLoading());
  EXPECT_EQ(roles.GetAccessorySlotData(hats).level, 1);
  EXPECT_THAT(roles.GetUItem(), IsEmpty()) << "both scrolls paid, and the empty item dropped";
  EXPECT_EQ(roles.GetURoleAccessoryData(roles.GetGroupId()).at(0).attributeValue, 2.0f) << "the first level's row";
  const IUserData::Roles stored = menu.Stored();
  EXPECT_EQ(stored.accessorySlots.at(0).level, 1);
  EXPECT_THAT(stored.items, IsEmpty());

  // A single upgrade raises three quests, in this order.
  EXPECT_THAT(Quests(menu.quests),
              ElementsAre("AccessorySlotToUpgrade 1", "AchievementAccessorySlot 0", "AchievementAccessorySlots 1"));
  EXPECT_THAT(menu.pages, ElementsAre("action UpgradeCap"));
  // With no scrolls left the cache withdraws the offer, so the one line told to the neighbours is
  // "upgrade false".
  EXPECT_THAT(menu.peers.Take(), ElementsAre("upgrade false"));
}

// No slot has the id 99, so the service turns the request down. The callback still comes, with
// false, and the loading veil is lifted as after a success.
TEST(RoleCommands, ARefusedUpgradeChangesNothingAndSaysSo) {
  RoleMenu menu;
  menu.Load();
  Mini_RoleManager& roles = menu.roles();
  // A copy taken before the command, to show afterwards that nothing was paid.
  const std::vector<UserItem> items = roles.GetUItem();
  std::vector<bool> answers;

  roles.UpGrade(99, menu.AccessoryId("Cap"), roles.GetGroupId(), [&](bool isDone) { answers.push_back(isDone); });
  menu.Settle();
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_THAT(test::TakeErrors(), ElementsAre(testing::HasSubstr("升级失败")));
  EXPECT_FALSE(menu.isLoading());
  EXPECT_EQ(roles.GetUItem(), items);
  EXPECT_THAT(menu.quests, IsEmpty());
  EXPECT_THAT(menu.pages, IsEmpty());
}

// A slot at level n pays the price of its style's row n, counted from 0. Three scrolls therefore
// buy level 1 for 1 and level 2 for 2, and the third row's price of 3 is out of reach.
TEST(RoleCommands, AFullUpgradeTakesAsManyLevelsAsTheItemsPayFor) {
  RoleMenu menu(kLongHats);
  menu.Grant(UserRewardType::Item, 1, "Scroll");  // 3 in all: levels I and II, not III
  menu.Load();
  Mini_RoleManager& roles = menu.roles();
  const std::uint32_t cap = menu.AccessoryId("Cap"), hats = menu.SlotId("头饰槽");
  std::vector<bool> answers;

  roles.UpGradeFull(hats, cap, roles.GetGroupId(), [&](bool isDone) { answers.push_back(isDone); });
  menu.Settle();
  EXPECT_THAT(answers, ElementsAre(true)) << "only the last upgrade reports";
  EXPECT_EQ(roles.GetAccessorySlotData(hats).level, 2);
  EXPECT_EQ(menu.Stored().accessorySlots.at(0).level, 2);
  // One page action for each level taken, although the callback came once.
  EXPECT_THAT(menu.pages, ElementsAre("action UpgradeCap", "action UpgradeCap"));

  // A weapon slot at its style's last entry: the full upgrade sends nothing and never reports.
  const std::uint32_t cannon = menu.AccessoryId("Cannon"), weapons = menu.SlotId("超级武器槽1");
  // The grant goes to the service alone, and the cache has loaded already. `SetGainItem` then
  // tells the cache of the same five scrolls under the service's id; the hats used up the first
  // three, so the new entry is at index 0.
  menu.Grant(UserRewardType::Item, 5, "Scroll");
  roles.SetGainItem({{"Scroll", menu.Stored().items.at(0).id, 5}});
  // Costs 1 of the 5 scrolls. The 4 left would cover the second weapon row's price of 2, so it is
  // the missing next row, not the price, that stops the full upgrade below. No callback is passed,
  // which keeps `answers` at one entry.
  roles.UpGrade(weapons, cannon, roles.GetGroupId());
  menu.Settle();
  ASSERT_EQ(roles.GetAccessorySlotData(weapons).level, 1);
  // Drops the actions of the earlier upgrades, so that the empty list below speaks for the full
  // upgrade alone.
  menu.pages.clear();
  roles.UpGradeFull(weapons, cannon, roles.GetGroupId(), [&](bool isDone) { answers.push_back(isDone); });
  // Checked before any frame runs, when a request just sent would still have the veil up.
  EXPECT_FALSE(menu.isLoading());
  menu.Settle();
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_THAT(menu.pages, IsEmpty());
  EXPECT_EQ(roles.GetAccessorySlotData(weapons).level, 1);
}

/// Stage names of their own for each kind, so that only accessories of one kind merge.
constexpr char kOwnStageNames[] = R"(
_accessoryStages: [
  {name: Cap+1, accessoryName: Cap, count: 2},
  {name: Cap+2, accessoryName: Cap, count: 2},
  {name: Cannon+1, accessoryName: Cannon, count: 2},
  {name: Laser+1, accessoryName: Laser, count: 2}]
)";

// Seven caps at stage 0 make two merges and leave one over. A row's count of 2 is the number used
// up besides the cap that is kept, so each merge takes three.
TEST(RoleCommands, AFullUpStageMergesEachThreeOfAStageAndReportsAtOnce) {
  RoleMenu menu(kOwnStageNames, "_roleItmes: [{name: Cap, stage: Cap+1, entryIndexs: [3, 5]}]");
  // For an accessory the reward's count is its stage, so each call grants one cap at stage 0, not
  // none. With the default cap that makes seven.
  for (int i = 0; i < 6; ++i) menu.Grant(UserRewardType::Accessory, 0, "Cap");
  menu.Load();
  menu.peers.Take();
  Mini_RoleManager& roles = menu.roles();
  // The ids are noted before the merge, as most of these caps are gone afterwards and could no
  // longer be looked up by position.
  std::vector<std::uint32_t> caps;
  for (int i = 0; i < 7; ++i) caps.push_back(menu.AccessoryId("Cap", i));

  std::vector<Mini_RoleManager::SUpStageResult> merges;
  roles.UpStageFull([&](std::vector<Mini_RoleManager::SUpStageResult> started) { merges = std::move(started); });
  // The name, the stage reached, and the entry indexes that the `_roleItmes` row above gives for
  // Cap+1.
  const Mini_RoleManager::SUpStageResult merge{"Cap", 1, {3, 5}};
  // Filled before `Settle`, so the callback runs inside the call and tells what was started, not
  // what the service has answered.
  EXPECT_THAT(merges, ElementsAre(merge, merge));
  EXPECT_EQ(roles.accessorys().size(), 8u) << "the merges are still running";
  menu.Settle();

  std::vector<std::pair<std::uint32_t, int>> left;
  for (const UserAccessory& accessory : roles.accessorys()) {
    if (accessory.name == "Cap") left.emplace_back(accessory.id, accessory.stage);
  }
  // The first cap of each three survives at stage 1: caps[0] used up 1 and 2, caps[3] used up 4
  // and 5, and caps[6] had no partners.
  EXPECT_THAT(left, ElementsAre(std::pair(caps[0], 1), std::pair(caps[3], 1), std::pair(caps[6], 0)));
  EXPECT_EQ(roles.GetAccessoryData(caps[0]).stageDesc.name, "Cap+2");
  // The loop below walks the service's accessories and would miss a used-up one still in the
  // cache; equal counts rule that out.
  EXPECT_EQ(PlacesOf(roles.accessorys()).size(), PlacesOf(menu.Stored().accessories).size());
  for (const UserAccessory& stored : menu.Stored().accessories) {
    EXPECT_EQ(roles.GetAccessoryData(stored.id).stage, stored.stage) << stored.name;
  }
  EXPECT_THAT(Quests(menu.quests), ElementsAre("AccessoryToUprank 1", "AccessoryToUprank 1"));
  EXPECT_THAT(menu.pages, ElementsAre("action UpstageCap", "action UpstageCap"));
  EXPECT_THAT(menu.peers.Take(), ElementsAre("upstage true", "recount false", "upstage false", "recount false"))
      << "five wait after the first merge, and none after the second";

  // A merge the service refuses still completes, and leaves the copy alone without a word.
  int completions = 0;
  // One partner is too few, and it is at another stage than caps[6]. The completion takes no bool,
  // so the refusal has to be seen in the unchanged number of accessories: three caps and one
  // other.
  roles.UpStage(caps[6], {caps[0]}, [&] { ++completions; });
  menu.Settle();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(roles.accessorys().size(), 4u);
  EXPECT_FALSE(menu.isLoading());
}

// Four commands share one `answers` list: a swap, two that ask for what is already so, and one the
// service refuses.
TEST(RoleCommands, EquippingFollowsTheServiceIntoAnOccupiedSlotAndBackOut) {
  // The default weapon would fill both weapon slots, of which the service's answer shows only the first.
  RoleMenu menu("_accessoryDefaults: [{name: Cap}]");
  // Granted before `Load`, so that the cache reads both weapons with everything else and need not
  // be told of them.
  const std::uint32_t cannon = menu.Grant(UserRewardType::Accessory, 0, "Cannon").at(0);
  const std::uint32_t laser = menu.Grant(UserRewardType::Accessory, 0, "Laser").at(0);
  menu.Load();
  Mini_RoleManager& roles = menu.roles();
  const std::uint32_t group = roles.GetGroupId(), weapons = menu.SlotId("超级武器槽1");
  std::vector<bool> answers;
  const auto note = [&](bool isDone) { answers.push_back(isDone); };
  roles.SetAccessory(cannon, group, weapons, true);
  menu.Settle();
  ASSERT_TRUE(roles.CheckAccessoryEquip(cannon, group));
  // Clears what loading and the first equip wrote; the expectations at the end then cover the four
  // noted commands alone.
  menu.peers.Take();
  menu.pages.clear();

  roles.SetAccessory(laser, group, weapons, true, note);
  menu.Settle();
  EXPECT_TRUE(roles.CheckAccessoryEquip(laser, group));
  EXPECT_FALSE(roles.CheckAccessoryEquip(cannon, group)) << "the occupant made way";
  EXPECT_EQ(PlacesOf(roles.accessorys()), PlacesOf(menu.Stored().accessories));

  // Put on again where it is, it stays there and the service is not asked, which would take it off; taken off where
  // it is not, likewise.
  roles.SetAccessory(laser, group, weapons, true, note);
  EXPECT_FALSE(menu.isLoading());
  // The laser pushed the cannon out above, so the cannon is already off.
  roles.SetAccessory(cannon, group, weapons, false, note);
  menu.Settle();
  EXPECT_TRUE(roles.CheckAccessoryEquip(laser, group));
  EXPECT_EQ(PlacesOf(roles.accessorys()), PlacesOf(menu.Stored().accessories));

  // A hat does not fit a weapon slot.
  const Places before = PlacesOf(roles.accessorys());
  roles.SetAccessory(menu.AccessoryId("Cap"), group, weapons, true, note);
  menu.Settle();
  EXPECT_THAT(test::TakeErrors(), ElementsAre(testing::HasSubstr("装备失败")));
  EXPECT_EQ(PlacesOf(roles.accessorys()), before);

  // In order: the swap, the laser put on again, the cannon taken off again, the refused hat. The
  // two that changed nothing still answer true, since the state asked for holds.
  EXPECT_THAT(answers, ElementsAre(true, true, true, false));
  EXPECT_FALSE(menu.isLoading());
  // One action and, below, one recount for four commands: a command that changes nothing, or is
  // refused, leaves no trace with the analytics or the neighbours.
  EXPECT_THAT(menu.pages, ElementsAre("action EquipLaser"));
  EXPECT_THAT(menu.peers.Take(), ElementsAre("recount false"));
}

// The service's request works as a toggle, so the cache has to compare first and send it only when
// the role is not yet in the group.
TEST(RoleCommands, ChoosingARoleTakesTheGroupOverAndChoosingItAgainKeepsIt) {
  RoleMenu menu;
  menu.Grant(UserRewardType::Role, 1, "Mage");
  menu.Load();
  menu.peers.Take();
  Mini_RoleManager& roles = menu.roles();
  const std::uint32_t group = roles.GetGroupId(), mage = menu.RoleId("Mage");
  std::vector<bool> answers;
  const auto note = [&](bool isDone) { answers.push_back(isDone); };

  roles.SetRole(mage, group, note);
  menu.Settle();
  EXPECT_TRUE(roles.ChectRoleEquip(mage, group));
  EXPECT_FALSE(roles.ChectRoleEquip(menu.RoleId("Knight"), group));
  EXPECT_EQ(roles.GetRoleId(), mage);
  EXPECT_EQ(GroupsOf(roles.roles()), GroupsOf(menu.Stored().roles));

  // The service would take her out of the group again; she is where she was asked to be, so it is not asked.
  roles.SetRole(mage, group, note);
  // No veil straight after the call shows that nothing was sent, while `answers` still gets its
  // true.
  EXPECT_FALSE(menu.isLoading());
  menu.Settle();
  EXPECT_TRUE(roles.ChectRoleEquip(mage, group));
  EXPECT_EQ(GroupsOf(roles.roles()), GroupsOf(menu.Stored().roles));

  // No role has the id 99: the service refuses, the callback gets false, and neither a page action
  // nor a recount follows.
  roles.SetRole(99, group, note);
  menu.Settle();
  EXPECT_THAT(test::TakeErrors(), ElementsAre(testing::HasSubstr("失败")));
  EXPECT_THAT(answers, ElementsAre(true, true, false));
  EXPECT_FALSE(menu.isLoading());
  EXPECT_THAT(menu.pages, ElementsAre("action RoleMage"));
  EXPECT_THAT(menu.peers.Take(), ElementsAre("recount false"));
}

}  // namespace
}  // namespace Kestrova
