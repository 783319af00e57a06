/*
 * Checks the records that the role cache builds for the screens: role stats, accessory cards,
 * smithy offers, slots, tags, and the skills for a run. A test passes RoleMenu the accessory
 * tables and the role and item tables it needs, grants pieces, calls Load() and then asks the
 * cache. What a test grants after Load() it also reports to the cache through a SetGain call.
 * Upgrades and equipping are answered during menu.Settle(), so records are read again after it,
 * since an earlier one is a copy.
 */
#include "screens/services/Mini_UMain.h"
#include "tests/screens/collection/roles/RoleMenu.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Smithy = Mini_RoleManager::AccessoryType_Smithy;

constexpr char kDesignRoles[] =
    "_role: [{name: Knight}, {name: Mage}],"
    "_roleSkills: [{groupName: Knight, skillName: Slash1}, {groupName: Knight, skillName: Dash},"
    "              {groupName: Mage, skillName: Spark1}],"
    "_roleItmes: [{name: Knight, entryIndexs: [1]}, {name: Mage, entryIndexs: [2]}]";

TEST(RoleViews, RoleStatsAddTheTalentsToTheSelectedGroupsAccessories) {
  // On slots of level 0 the cap gives its own 1 HP and the cannon its own 5 attack; the level rows wait.
  RoleMenu menu(
      "_accessoryLevels: [{name: Hat I, styleName: Hat, itemName: Scroll, itemCount: 2, attributeValue: 0.5},"
      "                   {name: Weapon I, styleName: Weapon, itemName: Scroll, itemCount: 1, attributeValue: 2.25}]",
      kDesignRoles);
  // Slash1 alone has a detail here, so the Knight's Dash shows an empty one.
  test::Spawn("{SkillManager: {_skills: [{name: Slash1, detail: Cuts}]}}");
  menu.Load();
  Mini_RoleManager& roles = menu.roles();
  const std::uint32_t group = roles.GetGroupId();

  // The base is 10 attack, 0 defence and 200 HP. In the second row 10 × 1.25 is 12.5 and 200 × 1.5
  // is 300; defence is not multiplied from a base but shown as a percentage, so 0.5 gives 50.
  const struct {
    std::uint32_t group;
    float talentAttack, talentDefence, talentHp;
    float attack, defence, hp;
  } cases[] = {
      {99, 0, 0, 0, 10, 0, 200},             // no talents and no accessories
      {99, 0.25f, 0.5f, 0.5f, 12, 50, 300},  // 12.5 attack rounds to the even 12
      {group, 1.5f, 0, 0.5f, 75, 0, 500},    // 10 × (1 + 1.5 + 5), and 200 × (1 + 0.5 + 1): talents and gear add up
  };
  for (const auto& c : cases) {
    roles.SetGroupId(c.group);
    // Set after the group and before the read: the stats are worked out on each call from the
    // talents of that moment, without a reload.
    menu.talentAttack = c.talentAttack;
    menu.talentDefence = c.talentDefence;
    menu.talentHp = c.talentHp;
    const std::vector<Mini_RoleManager::SRole> owned = roles.GetUAllRoleData_UnLock();
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].attack, c.attack) << "group " << c.group;
    EXPECT_EQ(owned[0].defence, c.defence) << "group " << c.group;
    EXPECT_EQ(owned[0].hp, c.hp) << "group " << c.group;
  }

  const Mini_RoleManager::SRole knight = roles.GetUAllRoleData_UnLock().at(0);
  EXPECT_THAT(knight.skillDetail, ElementsAre("Cuts", ""));
  EXPECT_THAT(knight.entryIndexs, ElementsAre(1));
  const Mini_RoleManager::SRole holder = roles.GetURoleData(group);
  EXPECT_EQ(holder.role.name, "Knight");
  EXPECT_EQ(holder.attack, 75);
  EXPECT_THAT(holder.skillDetail, ElementsAre("Slash1", "Dash")) << "names, not details";
  EXPECT_EQ(roles.GetURoleData(99).role.name, "");
  EXPECT_EQ(roles.GetRoleSkillNames(), menu.Stored().roles.at(0).skillNames);

  // A role not owned, and an owned one without talent attributes, show the placeholder.
  const std::vector<Mini_RoleManager::SRole> locked = roles.GetUAllRolesData_Lock();
  ASSERT_EQ(locked.size(), 1u);
  EXPECT_EQ(locked[0].role.name, "Mage");
  EXPECT_EQ(locked[0].role.id, 0u);
  EXPECT_EQ(locked[0].role.skillGroupDamage, -1);
  EXPECT_EQ(std::tie(locked[0].attack, locked[0].defence, locked[0].hp), std::tuple(200.0f, 0.0f, 10.0f));
  EXPECT_THAT(locked[0].skillDetail, ElementsAre(""));
  EXPECT_THAT(locked[0].entryIndexs, ElementsAre(2));
  const Mini_RoleManager::SRole named = roles.GetURoleData("Knight");
  EXPECT_EQ(std::tie(named.attack, named.hp), std::tuple(200.0f, 10.0f));
  EXPECT_THAT(named.skillDetail, ElementsAre("Slash1", "Dash"));
  EXPECT_EQ(roles.GetURoleData("Nobody").attack, 0);

  // With her battle template, her health before talents and gear is its hit points, which a run starts her on.
  roles._hero =
      test::MakeAsset<engine::ecs::EntityTemplate>("{type: EntityTemplate, EffectTargetAuthoring: {hp: 120}}");
  // Group 99 leaves the gear out, and the template's 120 takes the place of the base 200: 120 × (1
  // + 0.5) = 180.
  roles.SetGroupId(99);
  menu.talentHp = 0.5f;
  EXPECT_EQ(roles.GetUAllRoleData_UnLock().at(0).hp, 180);
}

TEST(RoleViews, AnAccessoryCardShowsItsSlotsNextLevelAndNothingPastTheLast) {
  RoleMenu menu("", "_roleItmes: [{name: Cap, title: Cap of Dawn}]");
  menu.Load();
  Mini_RoleManager& roles = menu.roles();
  const std::uint32_t group = roles.GetGroupId(), cap = menu.AccessoryId("Cap"), hats = menu.SlotId("头饰槽");
  // Looks the cap up afresh on each call, so the checks after an upgrade do not read the record
  // from before it. A missing cap fails the test but still returns an empty record, so the checks
  // that follow can run.
  const auto card = [&] {
    for (const Mini_RoleManager::SAccessory& record : roles.GetURoleAccessoryData(group)) {
      if (record.accessory.id == cap) return record;
    }
    ADD_FAILURE() << "the cap is not equipped";
    return Mini_RoleManager::SAccessory();
  };

  Mini_RoleManager::SAccessory first = card();
  // The card counts levels from 1, so a slot at level 0 is shown as level 1 and its price is the
  // first row's: 2 scrolls, of which the player has 2.
  EXPECT_EQ(first.level, 1);
  EXPECT_EQ(first.slotId, hats);
  EXPECT_EQ(first.maxLevel, 2);
  EXPECT_EQ(first.needItemName, "Scroll");
  EXPECT_EQ(first.needItemCount, 2);
  EXPECT_EQ(first.hasItemCount, 2);
  EXPECT_EQ(first.attributeType, UserAttributeType::Hp);
  EXPECT_EQ(first.attributeValue, 1) << "the cap's own value on a slot of level 0";
  EXPECT_EQ(first.nextAttributeValue, 2) << "the first row's";
  EXPECT_EQ(first.item.title, "Cap of Dawn");
  EXPECT_EQ(first.stages.size(), 2u);
  EXPECT_TRUE(first.theSlotHasAccessory);

  roles.UpGrade(hats, cap, group);
  menu.Settle();
  EXPECT_EQ(card().needItemCount, 3);
  EXPECT_EQ(card().attributeValue, 2);
  EXPECT_EQ(card().nextAttributeValue, 3);

  // The service takes one step past the last entry, after which there is no price or next value to show; the
  // slot still gives its last row.
  const std::uint32_t scroll = menu.Grant(UserRewardType::Item, 3, "Scroll").at(0);
  roles.SetGainItem({{"Scroll", scroll, 3}});
  roles.UpGrade(hats, cap, group);
  menu.Settle();
  const Mini_RoleManager::SAccessory past = card();
  // The level passes maxLevel, which stays at 2, so code comparing them must allow for the greater
  // level.
  EXPECT_EQ(past.level, 3);
  EXPECT_EQ(past.needItemName, "");
  EXPECT_EQ(std::tie(past.needItemCount, past.hasItemCount, past.attributeValue, past.nextAttributeValue),
            std::tuple(0, 0, 3.0f, 0.0f));
  EXPECT_EQ(past.maxLevel, 2);

  // The cards of what is not equipped, and of everything.
  const std::uint32_t laser = menu.Grant(UserRewardType::Accessory, 0, "Laser").at(0);
  roles.SetGainAccessory({laser});
  menu.Settle();
  const std::vector<Mini_RoleManager::SAccessory> spare = roles.GetUAccessoryData(group);
  ASSERT_EQ(spare.size(), 1u);
  EXPECT_EQ(spare[0].accessory.id, laser);
  EXPECT_TRUE(spare[0].isNewGet);
  // The laser is not equipped, so the record names the first slot of its style, which the cannon
  // fills.
  EXPECT_EQ(spare[0].slotId, menu.SlotId("超级武器槽1"));
  EXPECT_TRUE(spare[0].theSlotHasAccessory) << "the default weapon is there";
  EXPECT_EQ(roles.GetUAccessoryData().size(), 3u);
  EXPECT_EQ(roles.GetURoleAccessoryData("Nothing").accessory.id, 0u);
}

TEST(RoleViews, TheSmithyOffersAStageOnceEnoughOthersShareIt) {
  const char* stages =
      "_accessoryStages: [{name: Cap+1, accessoryName: Cap, count: 2}, {name: Cannon+1, accessoryName: Cannon, "
      "count: 2}]";
  // The count in the table is the number of others needed. With two caps there is one other, with
  // three there are two, so just the second round offers the stage; a single cannon offers none.
  for (const int caps : {2, 3}) {
    RoleMenu menu(stages, "_roleItmes: [{name: Cap, stage: Cap+1, entryIndexs: [4]}]");
    for (int i = 1; i < caps; ++i) menu.Grant(UserRewardType::Accessory, 0, "Cap");
    menu.Load();
    for (const Mini_RoleManager::SAccessory_Smithy& record : menu.roles().GetUAccessoryData_Smithy_Stage1()) {
      const bool isCap = record.accessory.name == "Cap";
      EXPECT_EQ(record.isCanStage, isCap && caps == 3) << record.accessory.name << " of " << caps;
      EXPECT_EQ(record.type, Smithy::None);
      EXPECT_EQ(record.entryIndexs, isCap ? std::vector<int>{4} : std::vector<int>{});
    }
  }

  RoleMenu menu(stages);
  menu.Grant(UserRewardType::Accessory, 0, "Cap");
  menu.Grant(UserRewardType::Accessory, 0, "Cap");
  menu.Load();
  const std::uint32_t chosen = menu.AccessoryId("Cap", 1);
  std::vector<std::pair<std::uint32_t, Smithy>> order;
  for (const auto& record : menu.roles().GetUAccessoryData_Smithy_Stage2(chosen)) {
    order.emplace_back(record.accessory.id, record.type);
    // In this view the type carries the answer, and isCanStage stays false even for the caps that
    // can feed.
    EXPECT_FALSE(record.isCanStage);
  }
  // The chosen cap comes first, then those that can feed it in cache order, then the masked. The
  // smithy panel puts the equipped pieces before them, which this view does not.
  EXPECT_THAT(order,
              ElementsAre(std::pair(chosen, Smithy::Self), std::pair(menu.AccessoryId("Cap", 0), Smithy::UpStage),
                          std::pair(menu.AccessoryId("Cap", 2), Smithy::UpStage),
                          std::pair(menu.AccessoryId("Cannon"), Smithy::Mask)));
}

TEST(RoleViews, SlotRecordsAndTagSchoolsComeFromTheSelectedLoadout) {
  RoleMenu menu("",
                "_roleItmes: [{name: Cap, entryIndexs: [3, 3, 5]}, {name: Cannon, entryIndexs: [5]},"
                "             {name: Knight, entryIndexs: [1]}]");
  menu.Load();
  const Mini_RoleManager& roles = menu.roles();
  const auto capPicture = std::make_shared<engine::Sprite>(), knightPicture = std::make_shared<engine::Sprite>();
  Mini_Database& tables = *Mini_UMain::Instance()->Get<Mini_Database>();
  // Set after Load(): the pictures are looked up by name when a record is asked for.
  tables._itemSprite = {{.name = "Cap", .sprite = capPicture}, {.name = "Knight", .sprite = knightPicture}};

  const std::optional<std::vector<Mini_RoleManager::SSlotData>> slots = roles.GetSlotData();
  ASSERT_TRUE(slots);
  ASSERT_EQ(slots->size(), 3u);
  EXPECT_EQ((*slots)[0].name, "Cap");
  EXPECT_EQ((*slots)[0].slotName, "头饰槽");
  // A slot record gives the slot's own level, 0, where a card would show 1.
  EXPECT_EQ(std::tie((*slots)[0].stage, (*slots)[0].level), std::tuple(0, 0));
  EXPECT_THAT((*slots)[0].tagSchoolTargetIndexs, ElementsAre(3, 3, 5));
  EXPECT_EQ((*slots)[1].name, "Cannon");
  EXPECT_EQ((*slots)[2].id, menu.SlotId("超级武器槽2"));
  EXPECT_EQ((*slots)[2].stage, -1) << "empty";
  EXPECT_FALSE((*slots)[2].name);

  EXPECT_EQ(roles.GetTagSchool_Accessory(3).size(), 2u) << "once for each time the cap lists the tag";
  EXPECT_EQ(roles.GetTagSchool_Accessory(5).size(), 2u);
  EXPECT_THAT(roles.GetTagSchool_Accessory(4), IsEmpty());
  EXPECT_THAT(roles.GetTagSchool_Accessory(3).at(0).entryIndexs, ElementsAre(3, 3, 5));
  EXPECT_EQ(roles.GetTagSchool_Accessory(3).at(0).sprite, capPicture);
  EXPECT_EQ(roles.GetTagSchool_Role(1).stage, 0);
  EXPECT_EQ(roles.GetTagSchool_Role(1).sprite, knightPicture);
  EXPECT_THAT(roles.GetTagSchool_Role(1).entryIndexs, ElementsAre(1));
  // No owned role lists tag 2, so the record has stage -1 and no tags.
  EXPECT_EQ(roles.GetTagSchool_Role(2).stage, -1);
  EXPECT_THAT(roles.GetTagSchool_Role(2).entryIndexs, IsEmpty());
}

TEST(RoleViews, ASlotIsEmptyUntilTheGroupFillsTheFirstSlotOfItsStyle) {
  // The defaults leave out the cannon, so both weapon slots begin empty while the hat slot is
  // filled.
  RoleMenu menu("_accessoryDefaults: [{name: Cap}]");
  const std::uint32_t cannon = menu.Grant(UserRewardType::Accessory, 0, "Cannon").at(0);
  menu.Load();
  Mini_RoleManager& roles = menu.roles();
  const std::uint32_t group = roles.GetGroupId();
  EXPECT_TRUE(roles.GetCheckEmptySlot());

  roles.SetAccessory(cannon, group, menu.SlotId("超级武器槽2"), true);
  menu.Settle();
  EXPECT_TRUE(roles.GetCheckEmptySlot()) << "only the second weapon slot is filled";

  roles.SetAccessory(cannon, group, menu.SlotId("超级武器槽1"), true);
  menu.Settle();
  // The first slot of a style is enough: the player owns one cannon for two weapon slots, and the
  // second slot is not asked for.
  EXPECT_FALSE(roles.GetCheckEmptySlot());
}

TEST(RoleViews, ASavedRunTakesTheSkillsOfTheEquippedSuperWeapons) {
  // The styles First, Second and Third have one slot and one piece each, and each of those pieces
  // has a skill of its own. The cannon has a skill too, but the player is not given one, which the
  // last check uses.
  RoleMenu menu(
      "_accessoryStyles: [{name: Hat, attributeType: Hp}, {name: Weapon, attributeType: Attack}, {name: Belt},"
      "                   {name: First}, {name: Second}, {name: Third}],"
      "_accessorySlots: [{name: 头饰槽, styleName: Hat}, {name: 超级武器槽1, styleName: Weapon},"
      "                  {name: S4, styleName: First}, {name: S5, styleName: Second}, {name: S6, styleName: Third}],"
      "_accessories: [{name: Cap, styleName: Hat}, {name: Cannon, styleName: Weapon, skillName: Cannon1},"
      "               {name: Laser, styleName: Weapon, skillName: Laser1},"
      "               {name: Bolt, styleName: First, skillName: Bolt1}, {name: Orb, styleName: Second, skillName: "
      "Orb1},"
      "               {name: Ray, styleName: Third, skillName: Ray1}],"
      "_accessoryStages: [], _accessoryDefaults: [{name: Cap}]");
  std::vector<std::pair<std::uint32_t, std::string>> weapons;
  for (const char* name : {"Bolt", "Orb", "Ray"}) {
    weapons.emplace_back(menu.Grant(UserRewardType::Accessory, 0, name).at(0), name);
  }
  menu.Load();
  Mini_RoleManager& roles = menu.roles();
  EXPECT_THAT(roles.GetAccessorySkillNames("Bolt1"), ElementsAre("", "", "")) << "nothing equipped";

  const char* slots[] = {"S4", "S5", "S6"};
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    roles.SetAccessory(weapons[i].first, roles.GetGroupId(), menu.SlotId(slots[i]), true);
  }
  menu.Settle();
  EXPECT_THAT(roles.GetAccessorySkillNames("Bolt1"), ElementsAre("Bolt1", "Orb1", "Ray1"));
  // The argument decides the first place alone. Bolt1 belongs to an equipped piece and is kept;
  // Cannon1 does not, so that place is empty while Orb1 and Ray1 remain.
  EXPECT_THAT(roles.GetAccessorySkillNames("Cannon1"), ElementsAre("", "Orb1", "Ray1"));
}

TEST(RoleViews, TheCardScreensFindTheTagIconsOfADesignItemOnTheCache) {
  // The entry numbers index tagNames: 5 is Frost and 2 is Rust.
  RoleMenu menu("", "_roleItmes: [{name: Cannon, entryIndexs: [5, 2]}]");
  test::Spawn("{SkillManager: {_keys: [{name: Frost, icon: ui/icons/coin}]}}");
  menu.neighbours().tagNames = {"Rust", "Rust", "Rust", "Rust", "Rust", "Frost"};
  menu.Load();

  ICardRoleSprites* roles = FindNeighbour<ICardRoleSprites>();
  ASSERT_EQ(roles, &menu.roles());
  const std::vector<std::shared_ptr<engine::Sprite>> icons = roles->GetAccessoryEntrySprite("Cannon");
  // The icons keep the order of the entries, and a tag without a key keeps its place as null, so
  // the positions still match the tags.
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_NE(icons[0], nullptr) << "Frost's key";
  EXPECT_EQ(icons[1], nullptr) << "a tag without a key";
  EXPECT_THAT(roles->GetAccessoryEntrySprite("Nothing"), IsEmpty());
}
}  // namespace
}  // namespace Kestrova
