/*
 * Checks the role manager's cache against what the service stores. Each test builds its own
 * `RoleMenu`, usually grants or commands something, and compares the manager's answers with
 * `menu.Stored()` or with fixed values. Loads, accessory grants and commands are answered later,
 * so their results are read only after `Load` or `Settle`. `menu.peers` records the signals sent
 * to the neighbouring screens, and taking them empties the list. What is granted before `Load`
 * arrives with it; what is granted afterwards has to be announced through a `SetGain` call.
 */
#include <algorithm>

#include "playerdata/UserDataMain.h"
#include "playerdata/rules/Rules.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"
#include "tests/screens/collection/roles/RoleMenu.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Works on any range of records with a `name` and keeps their order, so comparing two results also
// compares the sequence.
std::vector<std::string> Names(const auto& records) {
  std::vector<std::string> names;
  for (const auto& record : records) names.push_back(record.name);
  return names;
}

std::vector<std::uint32_t> Ids(const auto& records) {
  std::vector<std::uint32_t> ids;
  for (const auto& record : records) ids.push_back(record.id);
  return ids;
}

// Before the load the getters answer with nothing instead of failing. `isCanShowRole` turns true
// only when the answers are in, so it marks the point from which the cache may be shown.
TEST(RoleCache, LoadsOnceTheLobbyHasLoggedInAndThenHoldsWhatTheServiceHolds) {
  RoleMenu menu;
  Mini_RoleManager& roles = menu.roles();
  EXPECT_FALSE(roles.GetSlotData()) << "nothing to show before the roles are answered";
  EXPECT_EQ(roles.GetURoleAccessoryData(1).size(), 0u);

  roles.StartFirstLoad();
  EXPECT_TRUE(roles.isCloseSkill);
  EXPECT_FALSE(roles.isCanShowRole);
  menu.Settle(10);
  // Stops the test here if there is no login, because the next line dereferences the id.
  ASSERT_TRUE(LoginManager::userID());
  EXPECT_EQ(roles.GetUserId(), *LoginManager::userID());
  EXPECT_TRUE(roles.isCanShowRole);

  const IUserData::Roles stored = menu.Stored();
  EXPECT_EQ(Names(roles.roles()), Names(stored.roles));
  EXPECT_EQ(Ids(roles.accessorys()), Ids(stored.accessories));
  EXPECT_EQ(Ids(roles.accessorySlots()), Ids(stored.accessorySlots));
  EXPECT_EQ(roles.GetUItem(), stored.items);
  EXPECT_EQ(Ids(roles.groups()), Ids(stored.groups));
  EXPECT_EQ(roles.GetGroupId(), stored.selectedGroupID);
  EXPECT_EQ(roles.GetRoleId(), menu.RoleId("Knight"));

  // Each kind's stage list; the values stay the service's own.
  ASSERT_EQ(roles.stages().size(), 2u);
  EXPECT_THAT(Names(roles.stages().at("Cap")), ElementsAre("Fine", "Grand"));
  EXPECT_THAT(Names(roles.stages().at("Cannon")), ElementsAre("Fine"));
  // The cached attribute values are expected without any stage modifier mixed in; those are
  // applied when sums are made.
  EXPECT_EQ(roles.GetAccessoryData(menu.AccessoryId("Cap")).attributeValue, 1.0f);
  EXPECT_EQ(roles.GetAccessoryData(menu.AccessoryId("Cannon")).attributeValue, 5.0f);

  EXPECT_THAT(menu.peers.Take(), ElementsAre("upgrade true", "upstage false"));
}

// Compares two independent calculations, the manager's loadout sum and the rules a run uses, for
// three stages at slot levels 0, 1 and 2. They must agree in every combination, so a change to how
// modifiers combine on one side needs the same change on the other.
TEST(RoleCache, TheLoadoutsSumsAreWhatARunGetsAtEveryStageAndSlotLevel) {
  // Fine has no modifiers; Grand multiplies attack by 2, adds 5 and multiplies defence by 1.5.
  for (const int stage : {0, 1, 2}) {
    // Each stage gets a fresh menu without default accessories, so the granted cap is the only
    // accessory in the sum.
    RoleMenu menu("_accessoryDefaults: []");
    const std::uint32_t cap = menu.Grant(UserRewardType::Accessory, stage, "Cap").at(0);
    menu.Grant(UserRewardType::Item, 10, "Scroll");
    menu.Load();
    Mini_RoleManager& roles = menu.roles();
    const std::uint32_t group = roles.GetGroupId(), hats = menu.SlotId("头饰槽");
    roles.SetAccessory(cap, group, hats, true);
    menu.Settle();
    for (int level = 0; level <= 2; ++level) {
      const IUserData::Property property = UserDataMain::instance()->rules().hero.ApplyProperty();
      std::map<UserAttributeType, float> run;
      // A new key starts at zero, so several shares of one type add up. Comparing maps also
      // demands the same set of types on both sides: an extra entry of 0 would already fail.
      for (const UserAttributeData& share : property.attributes.value()) run[share.type] += share.value;
      // Proves that the previous upgrade took effect; otherwise the comparison would merely repeat
      // the last level.
      ASSERT_EQ(roles.GetAccessorySlotData(hats).level, level);
      EXPECT_EQ(roles.GetRoleAccessoryValue(), run) << "stage " << stage << ", slot level " << level;
      // Level 2 is the last one compared, so the loop leaves before asking for a third upgrade.
      if (level == 2) break;
      roles.UpGrade(hats, cap, group);
      menu.Settle();
    }
  }
}

// With no accessories there are no stage lists to wait for, and the load must still complete and
// send both red point signals.
TEST(RoleCache, APlayerWithoutAccessoriesLoadsWithoutStageQueries) {
  RoleMenu menu("_accessoryDefaults: []");
  menu.Load();
  EXPECT_TRUE(menu.roles().isCanShowRole);
  EXPECT_THAT(menu.roles().accessorys(), IsEmpty());
  EXPECT_THAT(menu.roles().stages(), IsEmpty());
  EXPECT_THAT(menu.peers.Take(), ElementsAre("upgrade false", "upstage false"));
}

TEST(RoleCache, GrantsQueryOnlyWhatWasGrantedAndMarkItNew) {
  RoleMenu menu;
  menu.Load();
  menu.peers.Take();
  Mini_RoleManager& roles = menu.roles();

  // Empty grants are ignored: they signal nothing to the neighbours.
  roles.SetGainAccessory({});
  roles.SetGainRole({});
  EXPECT_THAT(menu.peers.Take(), IsEmpty());

  const std::uint32_t laser = menu.Grant(UserRewardType::Accessory, 0, "Laser").at(0);
  const std::uint32_t mage = menu.Grant(UserRewardType::Role, 1, "Mage").at(0);
  roles.SetGainAccessory({laser});
  roles.SetGainRole({mage});
  // Both signals are read before `Settle`, so they come from the calls themselves and not from the
  // answers.
  EXPECT_THAT(menu.peers.Take(), ElementsAre("new", "new")) << "raised before the answers";
  menu.Settle();

  EXPECT_EQ(roles.accessorys().back().id, laser);
  EXPECT_EQ(Ids(roles.accessorys()), Ids(menu.Stored().accessories));
  EXPECT_THAT(Names(roles.stages().at("Laser")), ElementsAre("Fine"));
  EXPECT_EQ(roles.roles().back().name, "Mage");
  // Three accessories now wait for the stage named "Fine", which takes two others.
  EXPECT_THAT(menu.peers.Take(), ElementsAre("upgrade true", "upstage true")) << "only the accessory checks";

  // An id that is not listed also answers false, so the true result has to be seen first for the
  // later false to mean that the mark was cleared.
  const auto isNew = [&](std::uint32_t id) {
    for (const auto& record : roles.GetUAccessoryData(roles.GetGroupId())) {
      if (record.accessory.id == id) return record.isNewGet;
    }
    return false;
  };
  EXPECT_TRUE(isNew(laser));
  EXPECT_TRUE(roles.GetUAllRoleData_UnLock().back().isNew);
  roles.SetNewAccessoryGuide(laser);
  roles.SetNewRoleGuide(mage);
  EXPECT_FALSE(isNew(laser));
  EXPECT_FALSE(roles.GetUAllRoleData_UnLock().back().isNew);

  // Granted again, what is owned is answered as the same record, and listed once.
  const std::uint32_t again = menu.Grant(UserRewardType::Role, 1, "Mage").at(0);
  roles.SetGainRole({again});
  roles.SetGainAccessory({laser});
  menu.Settle();
  EXPECT_EQ(Names(roles.roles()), Names(menu.Stored().roles));
  EXPECT_EQ(Ids(roles.accessorys()), Ids(menu.Stored().accessories));
}

// The upgrade and the grant query are both under way before anything settles. The grant's answer
// must therefore be merged into the cache; replacing the slots with an older state would put the
// level back to 0.
TEST(RoleCache, AGrantAnsweredAfterACommandKeepsTheCommandsChange) {
  RoleMenu menu;
  menu.Load();
  Mini_RoleManager& roles = menu.roles();
  const std::uint32_t cap = menu.AccessoryId("Cap");
  const std::uint32_t laser = menu.Grant(UserRewardType::Accessory, 0, "Laser").at(0);

  roles.UpGrade(menu.SlotId("头饰槽"), cap, roles.GetGroupId());
  roles.SetGainAccessory({laser});
  menu.Settle();
  EXPECT_EQ(roles.GetAccessorySlotData(menu.SlotId("头饰槽")).level, 1) << "the upgrade survives the grant";
  EXPECT_EQ(roles.accessorys().back().id, laser);
}

TEST(RoleCache, GrantedItemsAddToTheirCountOrComeLast) {
  RoleMenu menu;
  menu.Load();
  menu.peers.Take();
  Mini_RoleManager& roles = menu.roles();
  const std::uint32_t scroll = roles.GetUItem().at(0).id;
  roles.SetGainItem({});
  EXPECT_THAT(menu.peers.Take(), IsEmpty());

  // Scroll is already held, so its count goes from 2 to 5 in place, while Gem is new and is
  // appended. The result is read without `Settle`, since item grants are added directly from the
  // arguments.
  roles.SetGainItem({{"Scroll", scroll, 3}, {"Gem", 90, 1}});
  EXPECT_THAT(roles.GetUItem(), ElementsAre(UserItem{"Scroll", scroll, 5}, UserItem{"Gem", 90, 1}));
  EXPECT_EQ(roles.GetUItemCount("Gem"), 1);
  EXPECT_EQ(roles.GetItemData(90).name, "Gem");
  EXPECT_THAT(menu.peers.Take(), ElementsAre("upgrade true", "upstage false"));
}

// Lookups do not fail on an unknown id or name. They answer an empty record, 0 or false, so a
// caller has to test the name or id it gets back before using the rest.
TEST(RoleCache, LookupsAnswerTheFirstMatchAndZeroesForWhatIsNotThere) {
  RoleMenu menu;
  menu.Load();
  const Mini_RoleManager& roles = menu.roles();
  const std::uint32_t cap = menu.AccessoryId("Cap"), cannon = menu.AccessoryId("Cannon");
  const std::uint32_t group = roles.GetGroupId();

  EXPECT_EQ(roles.GetAccessorySlotData4StyleId(roles.GetAccessoryData(cannon).styleID).name, "超级武器槽1");
  EXPECT_EQ(roles.GetAccessorySlotData4Name("超级武器槽2").id, roles.GetUSlot("超级武器槽2"));
  const Mini_RoleManager::SGroupData loadout = roles.GetGroupData(group);
  EXPECT_EQ(loadout.roleId, menu.RoleId("Knight"));
  EXPECT_THAT(loadout.accessoryIds, ElementsAre(cap, cannon));
  EXPECT_TRUE(roles.GetSlotHasAccessory(roles.GetUSlot("超级武器槽1"), group));
  EXPECT_FALSE(roles.GetSlotHasAccessory(roles.GetUSlot("超级武器槽2"), group));
  EXPECT_TRUE(roles.CheckAccessoryEquip(cap, group));
  EXPECT_TRUE(roles.ChectRoleEquip(menu.RoleId("Knight"), group));

  EXPECT_EQ(roles.GetGroupData(99).roleId, 0u);
  EXPECT_THAT(roles.GetGroupData(99).accessoryIds, IsEmpty());
  EXPECT_FALSE(roles.CheckAccessoryEquip(7, group));
  EXPECT_FALSE(roles.ChectRoleEquip(7, group));
  EXPECT_EQ(roles.GetRoleData(7).name, "");
  EXPECT_EQ(roles.GetAccessoryData(7).name, "");
  EXPECT_EQ(roles.GetAccessorySlotData(99).name, "");
  EXPECT_EQ(roles.GetAccessoryStyleData(99).levels.size(), 0u);
  EXPECT_EQ(roles.GetUItemCount("Gem"), 0);
  EXPECT_EQ(roles.GetUSlot("背包槽"), 0u);
}

TEST(RoleCache, SortsByStageSlotLevelOrStyle) {
  RoleMenu menu;
  const std::uint32_t grandCap = menu.Grant(UserRewardType::Accessory, 1, "Cap").at(0);
  const std::uint32_t fineLaser = menu.Grant(UserRewardType::Accessory, 1, "Laser").at(0);
  menu.Load();
  Mini_RoleManager& roles = menu.roles();
  const std::uint32_t cap = menu.AccessoryId("Cap"), cannon = menu.AccessoryId("Cannon");
  // The weapons' slot goes one level above the hats'.
  roles.UpGrade(menu.SlotId("超级武器槽1"), cannon, roles.GetGroupId());
  menu.Settle();

  // Swaps the real ids for the labels 1 to 4 (cap, grand cap, cannon, laser), so the expected
  // orders can be written as constants.
  const auto order = [&] {
    std::vector<std::uint32_t> ids = Ids(roles.accessorys());
    std::ranges::replace(ids, cap, 1u);
    std::ranges::replace(ids, grandCap, 2u);
    std::ranges::replace(ids, cannon, 3u);
    std::ranges::replace(ids, fineLaser, 4u);
    return ids;
  };
  // The rows depend on their order, because index 3 names no sorting and has to leave the result
  // of index 2 untouched. In row 1 the weapons lead because their slot was upgraded: laser then
  // cannon by style, followed by the two caps with the higher stage first.
  const struct {
    int index;
    std::vector<std::uint32_t> expected;
  } cases[] = {
      {0, {2, 4, 1, 3}},  // stage, then style
      {1, {4, 3, 2, 1}},  // slot level, then style, then stage
      {2, {2, 1, 4, 3}},  // style, then stage
      {3, {2, 1, 4, 3}},  // unchanged
  };
  for (const auto& c : cases) {
    int completions = 0;
    roles.Sort(c.index, [&] { ++completions; });
    EXPECT_EQ(order(), c.expected) << "order " << c.index;
    // The callback runs once per call, even for the index that sorts nothing.
    EXPECT_EQ(completions, 1);
  }
}

// The stage panel is served as soon as the load starts, ahead of the red point signals. Store,
// cards and talents form one group: two ready screens get nothing, and the third releases all of
// them together.
TEST(RoleCache, TheTutorialChainWaitsForAllThreeScreensAndFiresEachOnce) {
  RoleMenu menu;
  for (const std::string_view screen : {IRoleStore::kScreen, IRoleCards::kScreen, IRoleStagePanel::kScreen})
    menu.StandIn(screen);
  RoleNeighbours& screens = menu.neighbours();

  menu.roles().SetStateRewardV1Manager();
  menu.Settle(3);
  EXPECT_THAT(menu.peers.Take(), IsEmpty()) << "the stage panel waits for the load to start";

  menu.Load();
  EXPECT_THAT(menu.peers.Take(), ElementsAre("stage", "upgrade true", "upstage false"));
  screens.isStoreReady = screens.isCardsReady = true;
  menu.Settle(3);
  EXPECT_THAT(menu.peers.Take(), IsEmpty());
  screens.isTalentsReady = true;
  menu.Settle(3);
  EXPECT_THAT(menu.peers.Take(), ElementsAre("store", "cards", "talents"));

  // Starts the group again without the stage panel; the screens are already ready, so all three
  // fire once more.
  menu.roles().SetStoreRewardV1();
  menu.Settle(3);
  EXPECT_THAT(menu.peers.Take(), ElementsAre("store", "cards", "talents"));
}

TEST(RoleCache, WorksWithNoneOfTheScreensAroundIt) {
  RoleMenu menu("_accessoryDefaults: [{name: Cap}]", "_roleItmes: [{name: Cannon, entryIndexs: [5]}]");
  const std::uint32_t cannon = menu.Grant(UserRewardType::Accessory, 0, "Cannon").at(0);
  // A talent value that is not zero, so the 0 expected further down comes from the missing screen
  // and not from an empty talent.
  menu.talentHp = 1;
  menu.neighbours().Destroy();
  // Lets the destruction take effect before the lookups are expected to find no neighbour.
  menu.Settle(1);
  ASSERT_EQ(FindNeighbour<IRoleTalents>(), nullptr);
  ASSERT_EQ(FindNeighbour<IRoleGuides>(), nullptr);

  menu.roles().SetStateRewardV1Manager();
  menu.Load();
  Mini_RoleManager& roles = menu.roles();
  const std::uint32_t group = roles.GetGroupId();
  std::vector<bool> answers;
  // Collects answers by reference, and both commands are settled before the list is read, so the
  // two entries also show the order of completion.
  const auto note = [&](bool isDone) { answers.push_back(isDone); };
  roles.SetAccessory(cannon, group, menu.SlotId("超级武器槽1"), true, note);
  menu.Settle();
  roles.UpGrade(menu.SlotId("头饰槽"), menu.AccessoryId("Cap"), group, note);
  menu.Settle();

  EXPECT_THAT(answers, ElementsAre(true, true)) << "the equip asks for a recount, the upgrade signals its red point";
  EXPECT_TRUE(roles.CheckAccessoryEquip(cannon, group));
  EXPECT_EQ(roles.GetAccessorySlotData(menu.SlotId("头饰槽")).level, 1);
  EXPECT_EQ(Mini_RoleManager::GetTalentValue(UserAttributeType::Hp), 0.0f) << "no talents, no bonus";
  // The item declares one entry index, so the list has one element, and that is null: a missing
  // icon keeps its place instead of shortening the list.
  EXPECT_THAT(roles.GetAccessoryEntrySprite("Cannon"), ElementsAre(nullptr)) << "no tag schools, no tag icon";
  EXPECT_FALSE(menu.isLoading());
}

}  // namespace
}  // namespace Kestrova
