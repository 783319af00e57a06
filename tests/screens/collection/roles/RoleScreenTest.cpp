/*
 * Drives the role screen by pressing its cells and buttons, then compares the texts, switches and
 * notes that result. Steps that change player data, such as equipping, upgrading or choosing a
 * role, are followed by menu->Settle() before the result is read, while switching groups, sorting
 * and opening tips are checked straight after the press. Heard::Take empties the shared notes, so
 * it is also called just before a step to drop what came earlier; TipOpens goes on counting from
 * the start. The fixtures build on each other: RoleTip opens the screen with skills and a newly
 * granted Mage, and RolePanel adds access to the role tiles.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/collection/cells/Mini_URoleItemStyle.h"
#include "screens/collection/roles/Mini_URole.h"
#include "screens/collection/roles/Mini_URoleRoleStyle.h"
#include "screens/collection/roles/Mini_URole_TipRoleDetail.h"
#include "screens/collection/roles/RoleNeighbours.h"
#include "screens/services/Mini_UMain.h"
#include "tests/screens/collection/roles/RoleScreen.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Cap's second level unlocks the marked-up Brim line; its next stage has a row of its own.
constexpr char kDesign[] =
    "_role: [{name: Knight}, {name: Mage}, {name: Rogue}],"
    "      _roleSkills: [{groupName: Knight, skillName: Slash1}, {groupName: Knight, skillName: Dash},"
    "                    {groupName: Knight, skillName: Guard1}, {groupName: Mage, skillName: Spark1},"
    "                    {groupName: Rogue, skillName: Slash2}],"
    "      _roleItmes: [{name: Knight, entryIndexs: [1], item: [{item: [{titleName: Swing, detail: cuts}]}]},"
    "                   {name: Mage, entryIndexs: [2]},"
    "                   {name: Cap, stage: Fine, detail: A fine cap, entryIndexs: [0, 1],"
    "                    item: [{item: [{titleName: Shade, detail: plain}]},"
    "                     {item: [{titleName: Brim, detail: '<style=gold>+3</style>'}, {titleName: Band, detail: "
    "later}]}]},"
    "                   {name: Cap, stage: Grand, detail: A grand cap},"
    "                   {name: Scroll, detail: Old paper}],"
    "      _gameObjectItem: [{name: Knight, gameObject: Prefabs/KnightView}, {name: Mage, gameObject: "
    "Prefabs/MageView}]";

// Dash, which the design gives to Knight, is left out on purpose of the counts below: Knight has
// three skills listed and two assets. Guard1 and Spark1 have no detail text. Only the RoleTip
// fixture spawns this manager.
constexpr char kSkills[] = R"(
SkillManager:
  _skills:
    - {name: Slash1, title: Slash, detail: Cuts deep, sprite: ui/icons/coin}
    - {name: Guard1, title: Guard, sprite: ui/icons/coin}
    - {name: Spark1, title: Spark, sprite: ui/icons/coin}
    - {name: Slash2, title: Lunge, detail: Strikes first, sprite: ui/icons/coin}
)";

// Looks at the object's own switch, so true does not mean that its parents are on as well.
bool IsOn(RoleScreen& s, const std::string& path) { return s.At(path).activeSelf(); }

// Covers what one opening draws: slots, group marks, figures, notes and page records. The notes
// and pages are compared as whole lists, so an extra redraw or a changed order fails the test.
TEST(RoleScreenView, OpeningShowsTheCurrentGroupAndItsPages) {
  RoleScreen s("", kDesign);
  s.Open();
  // The test player has slots for the hat and both super weapons only.
  EXPECT_EQ(s.Cell("Screen/Slots/Head"), "Cap 1!") << "two scrolls pay the next level";
  // The "!" is the cell's red point, and CellOf adds it to the name and level.
  EXPECT_EQ(s.Cell("Screen/Slots/Weapon1"), "Cannon 1!");
  for (const char* empty : {"Belt", "Shoes", "Pack", "Weapon2"})
    EXPECT_EQ(s.Cell(std::string("Screen/Slots/") + empty), "-") << empty;
  // A slot id of 0 goes with a slot that the player lacks. Index 1 is Belt and index 0 is Head, by
  // the order of the accessory list in the screen's content.
  EXPECT_EQ(s.screen().accessory[1].slotId, 0u);
  EXPECT_NE(s.screen().accessory[0].slotId, 0u);
  EXPECT_TRUE(IsOn(s, "Screen/Groups/E1"));
  EXPECT_FALSE(IsOn(s, "Screen/Groups/E2"));
  EXPECT_EQ(s.TextOf("Screen/Attack"), "60") << "whole values show without a decimal point";
  EXPECT_THAT(Heard::Take(), ElementsAre("first tag update", "-new", "-accessories", "+items", "-accessories"));
  EXPECT_THAT(s.menu->pages, ElementsAre("begin Role", "begin RoleGroup1"));

  // Presses the slot through the cell's own event, as the tests do for each item cell; Click is
  // for plain buttons.
  s.At<Mini_URoleItemStyle>("Screen/Slots/Belt").SetEventInvoke_Self();
  EXPECT_THAT(s.TipOpens(), IsEmpty()) << "an empty slot does nothing";

  // Closing adds to the pages recorded since Open, so just the last entry is checked.
  s.At("Screen").SetActive(false);
  EXPECT_EQ(s.menu->pages.back(), "end Role");
}

// Follows the cap out of group 1's slot, over to group 2, out and back in there, and back to group
// 1. Each group keeps its own slots, so the cap can lie in one group's inventory while the other
// wears it. The Hp text shows whose figures are drawn: 400 with the cap and 200 without it.
TEST(RoleScreenView, AnAccessoryMovesBetweenSlotAndInventoryPerGroup) {
  RoleScreen s("", kDesign);
  s.Open();
  const auto openHead = [&] { s.At<Mini_URoleItemStyle>("Screen/Slots/Head").SetEventInvoke_Self(); };
  // A cell that is switched off reads as "-", so that text left in it from an earlier showing
  // cannot pass for a current tag.
  const auto tier = [&](const char* cell) {
    return IsOn(s, std::string("Screen/AccessoryTip/Tiers/") + cell)
               ? s.At<TierCell>(std::string("Screen/AccessoryTip/Tiers/") + cell).shown
               : "-";
  };

  // The test player starts with the cap in both groups. Taking it out of group 1 empties the slot for good.
  openHead();
  // The note names the state and not the offer: an accessory that sits in a slot opens the tip as
  // Equip, with the Remove look on its button. One from the inventory opens it as Remove, with the
  // Equip look.
  EXPECT_THAT(s.TipOpens(), ElementsAre("Equip"));
  EXPECT_TRUE(IsOn(s, "Screen/AccessoryTip"));
  EXPECT_EQ(s.TextOf("Screen/AccessoryTip/Name"), "Cap");
  EXPECT_EQ(s.TextOf("Screen/AccessoryTip/Description"), "A fine cap");
  EXPECT_THAT(s.Lines("Screen/AccessoryTip"), ElementsAre("Shade: plain")) << "the lines of level 1";
  EXPECT_THAT((Texts{tier("A"), tier("B"), tier("C")}), ElementsAre("Blaze 0", "Frostbite 2", "-"));
  EXPECT_TRUE(IsOn(s, "Screen/AccessoryTip/Upgrade"));
  EXPECT_TRUE(IsOn(s, "Screen/AccessoryTip/Main/Remove"));
  s.Click("Screen/AccessoryTip/Main");
  // The slot is read after the command has been answered; before that it may still show the cap.
  s.menu->Settle();
  EXPECT_EQ(s.Cell("Screen/Slots/Head"), "-");
  EXPECT_THAT(s.Inventory(), ElementsAre("Cap 1!")) << "it could go into its empty slot at once";
  EXPECT_EQ(s.TextOf("Screen/Hp"), "200") << "the cap's share is gone";
  openHead();
  EXPECT_EQ(s.TipOpens().size(), 1u) << "the emptied slot does nothing";

  // Group 2 still holds it in the slot, so its inventory is empty.
  Heard::Take();
  // No Settle here: the other group has to be drawn by the press itself.
  s.Click("Screen/Groups/G2");
  EXPECT_TRUE(IsOn(s, "Screen/Groups/E2"));
  EXPECT_EQ(s.Cell("Screen/Slots/Head"), "Cap 1!");
  EXPECT_THAT(s.Inventory(), IsEmpty());
  EXPECT_EQ(s.TextOf("Screen/Hp"), "400") << "the figures are the clicked group's, with its cap";
  // Both groups use Knight, so the change in Hp comes from the cap and not from another role.
  EXPECT_EQ(s.menu->roles().GetRoleId(), s.menu->RoleId("Knight"));
  EXPECT_THAT(Heard::Take(), Contains("-accessories"));

  // Out and back in from group 2's inventory.
  openHead();
  s.Click("Screen/AccessoryTip/Main");
  s.menu->Settle();
  EXPECT_THAT(s.Inventory(), ElementsAre("Cap 1!"));
  // Child 0 of the inventory is the inactive template, so the first real cell is child 1.
  s.At("Screen/Inventory").child(1).Get<Mini_URoleItemStyle>()->SetEventInvoke_Self();
  // The list runs over the whole test: the slot in group 1, the slot in group 2, then the
  // inventory cell. The press on the emptied slot added nothing.
  EXPECT_THAT(s.TipOpens(), ElementsAre("Equip", "Equip", "Remove"));
  EXPECT_FALSE(IsOn(s, "Screen/AccessoryTip/Upgrade"));
  EXPECT_TRUE(IsOn(s, "Screen/AccessoryTip/Main/Equip"));
  s.Click("Screen/AccessoryTip/Main");
  s.menu->Settle();
  EXPECT_EQ(s.Cell("Screen/Slots/Head"), "Cap 1!");
  EXPECT_THAT(s.Inventory(), IsEmpty());

  // Putting the cap back in group 2 must leave group 1 as it was, with an empty slot and the cap
  // in its inventory.
  s.Click("Screen/Groups/G1");
  EXPECT_EQ(s.Cell("Screen/Slots/Head"), "-");
  EXPECT_EQ(s.TextOf("Screen/Hp"), "200");
  EXPECT_THAT(s.Inventory(), ElementsAre("Cap 1!"));
  EXPECT_EQ(s.menu->roles().GetGroupId(), 1u);
  EXPECT_THAT(s.menu->pages, Contains("begin RoleGroup2"));
}

// The upgrade costs both scrolls, so Has goes from 2 to 0 and the cell from "Cap 1!" to "Cap 2",
// without a red point. Two tips follow the answer: one with what the level unlocked, and the
// slot's own tip again with the lines of level 2.
TEST(RoleScreenView, UpgradingASlotShowsWhatItUnlockedAndReopensTheTip) {
  RoleScreen s("", kDesign);
  s.Open();
  s.At<Mini_URoleItemStyle>("Screen/Slots/Head").SetEventInvoke_Self();
  EXPECT_EQ(s.TextOf("Screen/AccessoryTip/Need"), "2");
  EXPECT_EQ(s.TextOf("Screen/AccessoryTip/Has"), "2");
  // Drops the notes of the opening and of the first tip, so the answer found below belongs to the
  // click.
  Heard::Take();

  s.Click("Screen/AccessoryTip/Upgrade");
  s.menu->Settle();
  EXPECT_THAT(Heard::Take(), Contains("upgrade success"));
  ASSERT_TRUE(IsOn(s, "Screen/UpGradeTip"));
  EXPECT_EQ(s.TextOf("Screen/UpGradeTip/Name"), "Cap");
  EXPECT_THAT(s.Lines("Screen/UpGradeTip"), ElementsAre("Brim: <style=gold>+3</style>"))
      << "only the marked-up line of the level reached";
  EXPECT_THAT((std::vector<bool>{IsOn(s, "Screen/UpGradeTip/Keys/K0"), IsOn(s, "Screen/UpGradeTip/Keys/K1"),
                                 IsOn(s, "Screen/UpGradeTip/Keys/K2")}),
              ElementsAre(true, true, false))
      << "one icon per tag";
  EXPECT_THAT(s.TipOpens(), ElementsAre("Equip", "Equip")) << "the slot's tip opens again";
  // The reopened tip lists the whole level, Band included, whereas the result tip above leaves
  // Band out because its detail has no markup.
  EXPECT_THAT(s.Lines("Screen/AccessoryTip"), ElementsAre("Brim: <style=gold>+3</style>", "Band: later"));
  EXPECT_EQ(s.TextOf("Screen/AccessoryTip/Has"), "0");
  EXPECT_EQ(s.Cell("Screen/Slots/Head"), "Cap 2");

  // Closing the result has the fighting value counted again.
  s.menu->peers.Take();
  s.At("Screen/UpGradeTip").SetActive(false);
  EXPECT_THAT(s.menu->peers.Take(), ElementsAre("recount false"));

  // At the top level the command still goes out, and the service's refusal is shown.
  s.Click("Screen/AccessoryTip/Upgrade");
  s.menu->Settle();
  EXPECT_THAT(Heard::Take(), Contains("upgrade fail"));
  // The refusal has to report one error and no more. Taking it also removes it from the collected
  // errors.
  EXPECT_THAT(test::TakeErrors(), ElementsAre(testing::HasSubstr("升级失败")));
  // Still two openings: a refused upgrade neither reopens the slot's tip nor shows the result tip.
  EXPECT_EQ(s.TipOpens().size(), 2u);
  EXPECT_FALSE(IsOn(s, "Screen/UpGradeTip"));
  EXPECT_FALSE(s.menu->isLoading());
}

// Starts with two scrolls. The first level takes one and leaves one, which is less than the two
// that the next level costs, so buying stops at Cannon 2 and Has shows 1.
TEST(RoleScreenView, UpgradingFullyAnswersOnceForAllTheLevelsBought) {
  RoleScreen s("", kDesign);
  s.Open();
  s.At<Mini_URoleItemStyle>("Screen/Slots/Weapon1").SetEventInvoke_Self();
  Heard::Take();
  // The first weapon level costs one scroll and the second two; two scrolls buy only the first.
  s.Click("Screen/AccessoryTip/Full");
  s.menu->Settle();
  // These are the tip's own notes, which the Take above does not touch; that is why the first
  // entry is the opening made before the click.
  EXPECT_THAT(s.At<Heard>("Screen/AccessoryTip").notes, ElementsAre("tip Equip", "upgrade success", "tip Equip"))
      << "one answer, one reopening";
  EXPECT_TRUE(IsOn(s, "Screen/UpGradeTip"));
  EXPECT_EQ(s.Cell("Screen/Slots/Weapon1"), "Cannon 2");
  EXPECT_EQ(s.TextOf("Screen/AccessoryTip/Has"), "1");
}

TEST(RoleScreenView, ARefusedEquipLeavesTheScreenAsItWas) {
  // A sash is a belt, and the test player has no belt slot: the service refuses to equip it anywhere.
  RoleScreen s(
      "_accessoryStyles: [{name: Hat, attributeType: Hp}, {name: Weapon, attributeType: Attack},"
      "                   {name: Belt, attributeType: Defence}],"
      "_accessories: [{name: Cap, styleName: Hat, attributeValue: 1},"
      "               {name: Cannon, styleName: Weapon, skillName: Cannon1, spawnerLayerMask: 2, attributeValue: 5},"
      "               {name: Laser, styleName: Weapon, skillName: Laser1, spawnerLayerMask: 4, attributeValue: 4},"
      "               {name: Mine, styleName: Weapon, skillName: Boom}, {name: Stick, styleName: Weapon},"
      "               {name: Sash, styleName: Belt}]",
      kDesign);
  // Granted before Open, so the sash arrives with the load and is in the inventory from the first
  // drawing.
  s.menu->Grant(UserRewardType::Accessory, 1, "Sash");
  s.Open();
  ASSERT_EQ(s.Inventory().size(), 1u);
  // Copies of what is shown before the attempt, to be compared with the screen after the refusal.
  const Texts inventory = s.Inventory();
  const std::string head = s.Cell("Screen/Slots/Head");
  Heard::Take();

  s.At("Screen/Inventory").child(1).Get<Mini_URoleItemStyle>()->SetEventInvoke_Self();
  s.Click("Screen/AccessoryTip/Main");
  s.menu->Settle();
  // The first text contains the second one, so the longer is taken first; what is left for the
  // next line is then the other message.
  EXPECT_THAT(test::TakeErrors("装载装备失败"), testing::SizeIs(1));
  EXPECT_THAT(test::TakeErrors("装备失败"), testing::SizeIs(1)) << "the cache's own word";
  EXPECT_EQ(s.Inventory(), inventory);
  EXPECT_EQ(s.Cell("Screen/Slots/Head"), head);
  // The ending matches both +accessories and -accessories, so a redraw is caught whether or not
  // the inventory has anything to show.
  EXPECT_THAT(Heard::Take(), Not(Contains(testing::EndsWith("accessories")))) << "nothing is drawn again";
  EXPECT_FALSE(s.menu->isLoading());
}

// The three sort marks stand for modes 0, 1 and 2. A group opens in mode 1; presses lead to 2 and
// then around to 0, and switching the group returns to 1. The laser is granted before Open so that
// the inventory is not empty and a redraw writes +accessories.
TEST(RoleScreenView, EachGroupOpensInTheSecondSortModeAndPressesCycle) {
  RoleScreen s("", kDesign);
  s.menu->Grant(UserRewardType::Accessory, 1, "Laser");
  s.Open();
  EXPECT_THAT(s.Inventory(), ElementsAre("Laser 1")) << "the cannon holds its slot";
  // Reads the three marks together, so each check also proves that the other two are off.
  const auto mode = [&] {
    std::vector<bool> on;
    for (const char* effect : {"Screen/Sort/M0", "Screen/Sort/M1", "Screen/Sort/M2"}) on.push_back(IsOn(s, effect));
    return on;
  };
  EXPECT_THAT(mode(), ElementsAre(false, true, false));
  s.Click("Screen/Sort");
  EXPECT_THAT(mode(), ElementsAre(false, false, true));
  // Limits the notes to those of the next press, which has to redraw the inventory exactly once.
  Heard::Take();
  s.Click("Screen/Sort");
  EXPECT_THAT(mode(), ElementsAre(true, false, false));
  EXPECT_THAT(Heard::Take(), ElementsAre("+accessories")) << "the inventory is drawn again";
  s.Click("Screen/Groups/G2");
  EXPECT_THAT(mode(), ElementsAre(false, true, false));
}

TEST(RoleScreenView, TheItemInventoryShowsDetailsCountsAndSlotMarks) {
  // An empty marks list stands for a case without items, where there is no cell to look into.
  const struct {
    const char* tables;
    Texts heard;
    std::vector<bool> marks;
  } cases[] = {
      {"", {"+items"}, {true, false, false}},
      {"_itemDefaults: []", {"-items"}, {}},
  };
  // Each case builds its own screen, because the tables are passed in at construction.
  for (const auto& c : cases) {
    RoleScreen s(c.tables, kDesign);
    s.Open();
    Texts items;
    // Opening also writes notes about accessories and tags; the ending "items" picks out the two
    // that concern this inventory.
    for (const std::string& note : Heard::Take())
      if (note.ends_with("items")) items.push_back(note);
    EXPECT_EQ(items, c.heard) << c.tables;
    if (c.marks.empty()) continue;
    // The first cell made from the template, which itself is child 0. Its title and detail come
    // from the Scroll row of the design.
    const engine::SceneObject& cell = s.At("Screen/Items").child(1);
    const auto& item = *cell.Get<Mini_URoleItemStyle_Item>();
    EXPECT_EQ(item.title(), "Scroll");
    EXPECT_EQ(item.detail(), "Old paper");
    EXPECT_EQ(cell.Find("Count")->Get<engine::ui::Text>()->text(), "2");
    // In the screen's content Scroll is the item name of Head and of no other slot, and the first
    // mark alone is on.
    EXPECT_EQ((std::vector<bool>{cell.Find("A1")->activeSelf(), cell.Find("A2")->activeSelf(),
                                 cell.Find("A3")->activeSelf()}),
              c.marks)
        << "the hat slot's material";
  }
}

// Calls the screen through the interface that its neighbours use, first while it is closed and
// then around a visit to the smithy.
TEST(RoleScreenView, TheCachesSignalsReachTheScreenTheGuideAndTheSmithy) {
  RoleScreen s("", kDesign);
  // The screen has never been opened: its red points still follow the cache.
  s.menu->Load();
  Heard::Take();
  IRoleGuides* screen = FindNeighbour<IRoleGuides>();
  // The lookup has to yield this very screen, or the signals below would go to some other object.
  ASSERT_EQ(screen, &s.screen());
  // The cases run in order on one screen and share its state. The unlock guide is switched on
  // twice in a row and has to write its note both times, then off again. The up-stage signal also
  // reaches the smithy, although that is inactive.
  const struct {
    std::function<void()> signal;
    Texts heard;
    bool isGuideRunning;
  } cases[] = {
      {[&] { screen->SetGuide_UpGrade(true); }, {"+upgrade"}, false},
      {[&] { screen->SetGuide_UpGrade(false); }, {"-upgrade"}, false},
      {[&] { screen->SetGuide_UpStage(true); }, {"+upstage", "smithy +upstage"}, false},
      {[&] { screen->SetGuide_GetNew(true); }, {"+new"}, false},
      {[&] { screen->SetGuide_UnLockRole(true); }, {"+unlock guide"}, true},
      {[&] { screen->SetGuide_UnLockRole(true); }, {"+unlock guide"}, true},
      {[&] { screen->SetGuide_UnLockRole(false); }, {"-unlock guide"}, false},
  };
  int i = 0;
  for (const auto& c : cases) {
    c.signal();
    EXPECT_EQ(Heard::Take(), c.heard) << "case " << i;
    EXPECT_EQ(s.menu->guide().GetGuide_UnLockRole(), c.isGuideRunning) << "case " << i++;
  }

  // Leaving the smithy redraws the screen and checks the up-stage red point again.
  s.Open();
  s.At("Screen/Smithy").SetActive(true);
  // Entering the smithy writes pages and notes of its own; both lists are cleared so that the
  // checks see the leaving alone.
  s.menu->pages.clear();
  Heard::Take();
  s.At("Screen/Smithy").SetActive(false);
  // The order counts: the group is drawn again before the smithy's page ends.
  EXPECT_THAT(s.menu->pages, ElementsAre("begin RoleGroup1", "end Smithy"));
  EXPECT_THAT(Heard::Take(), Contains("smithy -upstage"));
}

// Going to Mage and back to Knight must leave two children. A third would mean that a model was
// made again instead of being switched on. The order stays that of creation, so Knight is first.
TEST(RoleScreenView, EachRolesModelIsMadeOnceAndThenSwitched) {
  RoleScreen s("", kDesign);
  s.Open();
  engine::SceneObject& models = s.At("Screen/Models");
  const auto shown = [&] {
    Texts names;
    for (const engine::SceneObject& model : models.children())
      names.push_back(model.name() + (model.activeSelf() ? " on" : " off"));
    return names;
  };
  EXPECT_THAT(shown(), ElementsAre("KnightView on"));
  s.screen().ShowRoleGameObject("Mage");
  s.screen().ShowRoleGameObject("Knight");
  EXPECT_THAT(shown(), ElementsAre("KnightView on", "MageView off"));
  // Rogue has no entry among the design's models. Knight stays visible, so asking for a missing
  // model does not hide the current one.
  s.screen().ShowRoleGameObject("Rogue");
  EXPECT_THAT(shown(), ElementsAre("KnightView on", "MageView off")) << "a role without a model changes nothing";
}

// Opens the tips through the interface for other screens. The data is filled in as usual, but the
// buttons that would change something are off, and the notes show the OnlyData set.
TEST(RoleScreenView, OtherScreensOpenTheTipsReadOnly) {
  RoleScreen s("", kDesign);
  s.Open();
  ICardRoleTips* tips = FindNeighbour<ICardRoleTips>();
  ASSERT_NE(tips, nullptr);
  tips->ShowAccessoryDetailTip("Cap");
  EXPECT_THAT(s.TipOpens(), ElementsAre("OnlyData"));
  // The design has two Cap rows, Fine and Grand. The text proves that the row was chosen by stage
  // as well as by name.
  EXPECT_EQ(s.TextOf("Screen/AccessoryTip/Description"), "A fine cap") << "at the cap's own stage";
  EXPECT_EQ(s.TextOf("Screen/AccessoryTip/Need"), "2");
  for (const char* button : {"Upgrade", "Full", "Main"})
    EXPECT_FALSE(IsOn(s, std::string("Screen/AccessoryTip/") + button)) << button;

  tips->ShowRoleDetailTip("Knight");
  EXPECT_TRUE(IsOn(s, "Screen/RoleTip"));
  EXPECT_FALSE(IsOn(s, "Screen/RoleTip/Use"));
}

// Goes from the smithy's list to the feed and on to the preview of the next stage. The preview
// opens the screen's accessory tip, so it is checked with the same helpers, and it has to show the
// Grand row although the player's cap is Fine.
TEST(RoleScreenView, TheSmithyPreviewsTheNextStageOnTheScreensOwnTip) {
  RoleScreen s("", kDesign);
  s.Open();
  s.At("Screen/Smithy").SetActive(true);
  EXPECT_EQ(s.smithy->state(), Mini_URoleSmithy::State::Stage1);
  // The equipped cap heads the list; choosing it opens the feed for its stage.
  const engine::SceneObject& list = s.At("Screen/Smithy/List");
  ASSERT_GE(list.childCount(), 1);
  // A prefix test: rfind from position 0 returns 0 just when the text starts with Cap. The level
  // and the red point stay open. Unlike the inventory, this list holds no template, so its first
  // cell is child 0.
  ASSERT_EQ(RoleScreen::CellOf(list.child(0)).rfind("Cap", 0), 0u);
  list.child(0).Get<Mini_URoleItemStyle>()->SetEventInvoke_Self();
  EXPECT_EQ(s.smithy->state(), Mini_URoleSmithy::State::Stage2);

  s.At<Mini_URoleItemStyle>("Screen/Smithy/Next").SetEventInvoke_Self();
  EXPECT_THAT(s.TipOpens(), ElementsAre("OnlyData"));
  EXPECT_EQ(s.TextOf("Screen/AccessoryTip/Name"), "Cap");
  EXPECT_EQ(s.TextOf("Screen/AccessoryTip/Description"), "A grand cap") << "the row of the next stage";
  EXPECT_FALSE(IsOn(s, "Screen/AccessoryTip/Main"));
}

class RoleTip : public testing::Test {
 protected:
  // The screen is opened first and Mage granted afterwards; a role granted before the load would
  // not count as new. The pages and notes are cleared last, so each test starts with empty lists
  // and sees its own steps only.
  RoleTip() : s("", kDesign) {
    // Kept across scenes so that the skill assets outlast a change of scene and are there when the
    // tip asks for them.
    test::Spawn(kSkills).KeepAcrossScenes();
    s.Open();
    // Granted while the menu runs, so the cache holds it as new.
    s.menu->roles().SetGainRole(s.menu->Grant(UserRewardType::Role, 1, "Mage"));
    s.menu->Settle();
    s.menu->pages.clear();
    Heard::Take();
  }

  // These helpers put the tip's path in front, so the tests below name just the part inside it.
  std::string Text(const std::string& path) { return s.TextOf("Screen/RoleTip/" + path); }
  bool On(const std::string& path) { return IsOn(s, "Screen/RoleTip/" + path); }
  Texts Lines() { return s.Lines("Screen/RoleTip"); }

  RoleScreen s;
};

// With no role panel opened, the detail button shows the group's current role. Knight's single
// entry index is 1, which gives names[1] and counts[1], Frostbite 2, in the first tier cell, and
// leaves the second one off.
TEST_F(RoleTip, TheDetailButtonShowsTheGroupsRoleInUse) {
  s.Click("Screen/Icon");
  ASSERT_TRUE(IsOn(s, "Screen/RoleTip"));
  EXPECT_EQ(Text("Name"), "Knight");
  EXPECT_EQ(Text("Attack"), s.TextOf("Screen/Attack"));
  EXPECT_EQ(s.At("Screen/RoleTip/Tiers/A").Get<TierCell>()->shown, "Frostbite 2");
  EXPECT_FALSE(On("Tiers/B"));
  EXPECT_THAT(Lines(), ElementsAre("Swing: cuts"));
  EXPECT_TRUE(On("Use"));
  EXPECT_FALSE(s.At<engine::ui::Button>("Screen/RoleTip/Use").interactable()) << "every opener shows the in-use look";
  EXPECT_TRUE(On("UsingLook"));
  EXPECT_FALSE(On("UseLook"));
  // Two of the three skills are published; with two, only the first group's tile is reached.
  EXPECT_THAT(Heard::Take(), ElementsAre("Slash"));
  EXPECT_THAT(s.menu->pages, ElementsAre("begin Knight", "begin Knight"));

  // A read-only view hides the use button until the role screen opens the tip again.
  s.screen().ShowRoleDetailTip("Mage");
  EXPECT_EQ(Text("Name"), "Mage");
  EXPECT_FALSE(On("Use"));
  EXPECT_THAT(Lines(), IsEmpty()) << "Mage's row has no level entry";
  s.Click("Screen/Icon");
  EXPECT_TRUE(On("Use"));

  // Counts the calls of the exit handler. The tip is closed within the test, while the counter
  // that the handler refers to still exists.
  int exits = 0;
  s.At<Mini_URole_TipRoleDetail>("Screen/RoleTip").SetEvent_Exit([&] { ++exits; });
  s.menu->pages.clear();
  s.At("Screen/RoleTip").SetActive(false);
  EXPECT_EQ(exits, 1);
  EXPECT_THAT(s.menu->pages, ElementsAre("end Knight"));
}

TEST_F(RoleTip, TheSkillPanelFillsTheGroupsThatTheListReaches) {
  // Eleven copies of one asset that differ by name, S0 to S10, enough to reach the last group,
  // which holds position 10 alone.
  std::vector<SkillEntry> skills;
  for (int i = 0; i < 11; ++i) {
    SkillAsset asset = SkillManager::TryGetAsset("Slash1")->value;
    asset.name = "S" + std::to_string(i);
    skills.emplace_back(asset, std::vector<std::shared_ptr<engine::Sprite>>());
  }
  auto& panel = s.At<Mini_URole_SkillLevel>("Screen/RoleTip/Skills");
  // Gives the last note of each tile, or "-" if it never got one.
  const auto tiles = [&] {
    Texts shown;
    for (const char* tile : {"T0", "T1", "T2", "T3", "T4"}) {
      Texts& notes = s.At<Heard>(std::string("Screen/RoleTip/Skills/") + tile).notes;
      shown.push_back(notes.empty() ? "-" : notes.back());
    }
    return shown;
  };
  // The counts have to rise from case to case. A tile keeps its old notes, so after a longer list
  // a shorter one would still read the earlier names. Three skills fill the first group and reach
  // one tile; the fourth, at position 3, opens the second group, and the eleventh, at position 10,
  // the last.
  const struct {
    int count;
    Texts tiles;
  } cases[] = {
      {0, {"-", "-", "-", "-", "-"}},
      {3, {"S0", "-", "-", "-", "-"}},
      {4, {"S0", "S1", "-", "-", "-"}},
      {11, {"S0", "S1", "S2", "S3", "S4"}},
  };
  for (const auto& c : cases) {
    panel.Show({skills.begin(), skills.begin() + c.count});
    EXPECT_EQ(tiles(), c.tiles) << c.count << " skills";
  }

  // A group lists its skills while three times the position stays within the list.
  panel.Show({skills.begin(), skills.begin() + 6});
  // Show writes a note on each tile it fills, so the notes are dropped before the click whose
  // lines are checked.
  Heard::Take();
  s.Click("Screen/RoleTip/Skills/T0");
  EXPECT_THAT(Heard::Take(), ElementsAre("S0", "S1", "S2"));
  panel.Show({skills.begin(), skills.begin() + 5});
  Heard::Take();
  s.Click("Screen/RoleTip/Skills/T0");
  EXPECT_THAT(Heard::Take(), ElementsAre("S0", "S1"));

  panel.Show(skills);
  Heard::Take();
  s.Click("Screen/RoleTip/Skills/T2");
  EXPECT_THAT(Heard::Take(), ElementsAre("S6", "S7", "S8"));
  s.Click("Screen/RoleTip/Skills/T3");
  EXPECT_THAT(Heard::Take(), ElementsAre("S9"));
  // T2 needed three lines and T3 needs one. The count stays at the template plus three, with two
  // lines switched off, so lines are reused and not made again.
  const engine::SceneObject& lines = s.At("Screen/RoleTip/Skills/Lines");
  EXPECT_EQ(lines.childCount(), 4) << "the template and three lines";
  EXPECT_THAT(
      (std::vector<bool>{lines.child(1).activeSelf(), lines.child(2).activeSelf(), lines.child(3).activeSelf()}),
      ElementsAre(true, false, false));
}

// Tile i is child i + 1, behind the template. Tile hands out a tile's notes and empties them,
// while Selection leaves them in place. After a call of Tile, Selection returns "-" for that tile
// until a new look has been noted.
class RolePanel : public RoleTip {
 protected:
  /// The notes of tile i since the last call.
  Texts Tile(int i) { return std::exchange(s.At("Screen/Panel/Tiles").child(i + 1).Get<Heard>()->notes, {}); }
  /// The selection look that tile i shows now.
  std::string Selection(int i) {
    const Texts& notes = s.At("Screen/Panel/Tiles").child(i + 1).Get<Heard>()->notes;
    // Searched from the newest note back, since equip, red point and lock notes may follow the
    // selection look.
    for (auto note = notes.rbegin(); note != notes.rend(); ++note)
      if (note->starts_with("select") || *note == "unselected") return *note;
    return "-";
  }
  Mini_URoleRoleStyle& TileAt(int i) { return *s.At("Screen/Panel/Tiles").child(i + 1).Get<Mini_URoleRoleStyle>(); }
};

// Walks through the panel: Knight in use, Mage owned and new, Rogue locked. Each tap shows its
// role in the panel and leaves one tile selected, with a look that depends on whether the role is
// in use, merely owned or locked. Choosing is a separate button and works for owned roles only.
TEST_F(RolePanel, ListsOwnedRolesFirstAndSelectsByTap) {
  s.Click("Screen/RoleButton");
  EXPECT_EQ(s.TextOf("Screen/Panel/Name"), "Knight");
  EXPECT_EQ(s.TextOf("Screen/Panel/Skill"), "Cuts deep");
  EXPECT_THAT(s.menu->pages, ElementsAre("begin RoleDetail"));
  EXPECT_THAT(Tile(0), ElementsAre("+equip", "select equip", "-new", "unlocked"));
  EXPECT_THAT(Tile(1), ElementsAre("-equip", "unselected", "+new", "unlocked")) << "Mage was just granted";
  EXPECT_THAT(Tile(2), ElementsAre("-equip", "unselected", "-new", "locked"));

  // A locked role shows in the panel, with its own selection look, and cannot be chosen.
  TileAt(2).btn_self_->onClick.Invoke();
  EXPECT_EQ(s.TextOf("Screen/Panel/Name"), "Rogue");
  EXPECT_EQ(s.TextOf("Screen/Panel/Skill"), "Strikes first");
  EXPECT_THAT((Texts{Selection(0), Selection(1), Selection(2)}),
              ElementsAre("unselected", "unselected", "select locked"));
  TileAt(2).btn_change_->onClick.Invoke();
  // Settles before checking that nothing happened, so that a late answer could not slip past the
  // check.
  s.menu->Settle();
  EXPECT_THAT(Heard::Take(), Not(Contains("role set")));

  TileAt(1).btn_self_->onClick.Invoke();
  EXPECT_THAT((Texts{Selection(0), Selection(1), Selection(2)}),
              ElementsAre("unselected", "select other", "unselected"));
  EXPECT_EQ(Tile(1).back(), "-new") << "the tap clears the red point last";
  TileAt(0).btn_self_->onClick.Invoke();
  EXPECT_THAT((Texts{Selection(0), Selection(1), Selection(2)}),
              ElementsAre("select equip", "unselected", "unselected"));

  // Choosing Mage makes it the group's role and redraws the panel for the group.
  Heard::Take();
  // This press goes to the change button and not to the tile itself, so it puts the role into use,
  // where the tap above just selected it.
  TileAt(1).btn_change_->onClick.Invoke();
  s.menu->Settle();
  EXPECT_THAT(Heard::Take(), Contains("role set"));
  EXPECT_EQ(s.TextOf("Screen/Panel/Name"), "Mage");
  // Asks the cache as well, so the test proves that the choice was stored and not only drawn.
  EXPECT_EQ(s.menu->roles().GetURoleData(1).role.name, "Mage");
  EXPECT_THAT(Tile(1), Contains("+equip"));
  EXPECT_THAT(Tile(0), Contains("-equip"));
}

// Knight is still the group's role, but the panel shows Mage after the tap, and the detail button
// follows the panel. The tip has the in-use look all the same, since that look does not depend on
// which role is really in use.
TEST_F(RolePanel, ThePanelsDetailButtonOpensTheShownRolesTip) {
  const std::uint32_t mage = s.menu->RoleId("Mage");
  s.Click("Screen/RoleButton");
  TileAt(1).btn_self_->onClick.Invoke();
  s.Click("Screen/Icon");
  EXPECT_EQ(s.TextOf("Screen/RoleTip/Name"), "Mage");
  EXPECT_TRUE(IsOn(s, "Screen/RoleTip/UsingLook"));
  EXPECT_FALSE(s.menu->roles().GetURoleData("Mage").isNew) << "opening the tip marks the role seen";
  EXPECT_NE(mage, 0u);
}

}  // namespace
}  // namespace Kestrova
