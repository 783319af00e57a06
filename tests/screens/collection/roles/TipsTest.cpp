/*
 * Fills the detail, result and reward tips of one spawned tree and reads back their texts, shown
 * lines and notes. The fixture loads the menu with a design row for the cap, spawns the tips
 * hidden and drops the notes raised so far; a test then calls Show() or the static functions that
 * prepare its data. Buttons are run through their events. Hiding a tip has effects of its own,
 * checked here too: the detail tip ends its page, the result tip asks for a recount, and the
 * reward tip runs its exit handler and destroys its cells.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/collection/roles/Mini_URole_TipDetail.h"
#include "screens/collection/roles/Mini_URole_TipUpGrade.h"
#include "tests/screens/collection/roles/RoleMenu.h"
#include "tests/support/Notes.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = Mini_URole_TipDetail::EquipType;

// The cap's content row at stage Fine has two level entries; the second has a line that its level has reached.
constexpr char kTables[] =
    "_roleItmes: ["
    "  {name: Cap, stage: Fine, detail: A sturdy cap, item: ["
    "    {item: [{titleName: Guard, detail: '+1 defence'}]},"
    "    {item: [{titleName: Guard, detail: '<style=on>+2</style> defence'}, {titleName: Spikes, detail: thorns}]}]}]";

constexpr char kLine[] = R"(
Notes: {}
Mini_URole_TipDetail_DamageStyle:
  txt_name: Name
  txt_detail: Detail
  UnLockStage: this.Note(unlocked)
  LockStage: this.Note(locked)
children: [{name: Name, Text: {}}, {name: Detail, Text: {}}]
)";

// Line lies in the group that its copies join, so it is child 0 and must stay inactive not to
// count as a line. CanShow4Type has no entry for Remove, so that type raises no note of its own.
// The reward Cell lies beside its List, so List can end up with no children.
constexpr char kTips[] = R"(
name: Tips
Notes: {}
children:
  - name: Detail
    active: false
    Mini_URole_TipDetail:
      txt_name: Name
      detail: Description
      damageStyle: Lines/Line
      btn_upgrade: Upgrade
      btn_gradeFull: Full
      btn_equip: Main
      go_equip: Main/Equip
      go_remove: Main/Remove
      txt_needCount: Need
      txt_hasCount: Has
      CanShow4Type:
        - {type: Equip, action: Tips.Note(from a slot)}
        - {type: OnlyData, action: Tips.Note(read only)}
      IsCanUpGrade: Tips.Note(can upgrade)
      IsCanNotUpGrade_MaxLevel: Tips.Note(top level)
      IsCanNotUpGrade_InsufficientItems: Tips.Note(short)
      FirstUnLockRole_Attack: Tips.Note(attack step)
      UnFirstUnLockRole_Attack: Tips.Note(no attack step)
    children:
      - {name: Name, Text: {}}
      - {name: Description, Text: {}}
      - {name: Need, Text: {}}
      - {name: Has, Text: {}}
      - {name: Upgrade, Button: {}}
      - {name: Full, Button: {}}
      - {name: Main, Button: {}, children: [{name: Equip}, {name: Remove}]}
      - name: Lines
        children: [{name: Line, active: false, template: test/line}]
  - name: Result
    active: false
    Mini_URole_TipUpGrade: {txt_name: Name, style: Lines/Line, go_rarity: [R0, R1, R2]}
    children:
      - {name: Name, Text: {}}
      - {name: R0}
      - {name: R1}
      - {name: R2}
      - name: Lines
        children: [{name: Line, active: false, template: test/line}]
  - name: Rewards
    active: false
    Mini_URole_TipReward: {style: Cell, ts_group: List}
    children:
      - {name: Cell, active: false, Mini_URoleItemStyle: {txt_name: Name}, children: [{name: Name, Text: {}}]}
      - {name: List}
)";

class AccessoryTips : public testing::Test {
 protected:
  AccessoryTips() : menu("", kTables) {
    menu.device.types().Add<test::Notes>();
    test::AddAsset("test/line", kLine);
    menu.Load();
    tips = &test::Spawn(kTips);
    detail = tips->Find("Detail")->Get<Mini_URole_TipDetail>();
    test::Notes::Take();
  }

  std::string Text(const std::string& path) const { return tips->Find(path)->Get<engine::ui::Text>()->text(); }
  bool IsShown(const std::string& path) const { return tips->Find(path)->activeSelf(); }
  /// The shown lines of a tip, as name and detail.
  std::vector<std::string> Lines(const std::string& tip) const {
    std::vector<std::string> shown;
    for (const engine::SceneObject& line : tips->Find(tip + "/Lines")->children()) {
      if (line.activeSelf()) shown.push_back(line.Find("Name")->Get<engine::ui::Text>()->text());
    }
    return shown;
  }
  // Starts from the cached cap, so stage, stages and material counts come from the cache, and
  // replaces type and level. The level is not limited to the row's entries, which lets a test ask
  // for level 3 of 2.
  Mini_URole_TipDetail::Data CapData(Type type, int level) const {
    Mini_URole_TipDetail::Data data = Mini_URole_TipDetail::OnlyData(menu.roles().GetURoleAccessoryData("Cap"));
    data.isEquip = type;
    data.level = level;
    return data;
  }

  RoleMenu menu;
  engine::SceneObject* tips = nullptr;
  Mini_URole_TipDetail* detail = nullptr;
};

TEST_F(AccessoryTips, ShowTheButtonsOfTheirType) {
  const struct {
    Type type;
    // The look is the opposite of the type's name: Equip shows the Remove object on the main
    // button, and Remove shows the Equip object.
    bool upgrade, main, removeLook;
    const char* event;
  } cases[] = {
      {Type::Equip, true, true, true, "from a slot"},
      {Type::Remove, false, true, false, nullptr},
      {Type::OnlyData, false, false, false, "read only"},
  };
  for (const auto& c : cases) {
    detail->Show(CapData(c.type, 1));
    const auto notes = test::Notes::Take();
    EXPECT_EQ(IsShown("Detail/Upgrade"), c.upgrade) << int(c.type);
    EXPECT_EQ(IsShown("Detail/Full"), c.upgrade);
    EXPECT_EQ(IsShown("Detail/Main"), c.main);
    if (c.main) {
      EXPECT_EQ(IsShown("Detail/Main/Remove"), c.removeLook);
      EXPECT_EQ(IsShown("Detail/Main/Equip"), !c.removeLook);
    }
    // Show() raises other notes too, such as those of the lines, so the type's own is counted and
    // not matched alone. For Remove the search is for "-", which nothing in the content notes.
    EXPECT_EQ(std::ranges::count(notes, std::string(c.event ? c.event : "-")), c.event ? 1 : 0) << int(c.type);
  }
}

TEST_F(AccessoryTips, MissingMaterialWinsOverTheTopLevel) {
  // A level equal to maxLevel is the top, and has equal to need is enough. The third row settles
  // the order: level 2 of 2 alone would be "top level", but 1 piece of 3 makes it "short".
  const struct {
    int level, maxLevel, need, has;
    const char* event;
  } cases[] = {{1, 2, 2, 2, "can upgrade"}, {2, 2, 2, 5, "top level"}, {2, 2, 3, 1, "short"}, {1, 2, 3, 1, "short"}};
  for (const auto& c : cases) {
    detail->SetUpGradeEffect(c.level, c.maxLevel, c.need, c.has);
    EXPECT_THAT(test::Notes::Take(), ElementsAre(c.event))
        << c.level << "/" << c.maxLevel << " " << c.has << "/" << c.need;
  }
}

TEST_F(AccessoryTips, ShowTheLinesOfTheLevelFromTheStagesRow) {
  detail->Show(CapData(Type::Equip, 2));
  EXPECT_EQ(Text("Detail/Description"), "A sturdy cap");
  EXPECT_THAT(Lines("Detail"), ElementsAre("Guard", "Spikes")) << "level 2 of two entries is the last entry";
  // A line counts as unlocked when its detail carries the style markup: Guard does at this level,
  // Spikes does not.
  EXPECT_THAT(test::Notes::notes(), testing::IsSupersetOf({"unlocked", "locked"}));
  test::Notes::Take();

  engine::SceneObject& guard = tips->Find("Detail/Lines")->child(1);  // The first copy of the template.
  guard.SetActive(false);
  guard.SetActive(true);
  EXPECT_THAT(test::Notes::Take(), ElementsAre("unlocked")) << "re-enabled, it raises its event again";

  // Level n reads entry n - 1, so level 3 asks for index 2 of a row with two entries and finds
  // nothing.
  detail->Show(CapData(Type::Equip, 3));
  EXPECT_THAT(Lines("Detail"), IsEmpty()) << "past the row's entries";
  Mini_URole_TipDetail::Data stranger = CapData(Type::Equip, 1);
  // No row has this name. The tip was filled before, so the old description has to be cleared.
  stranger.name = "Stranger";
  detail->Show(stranger);
  EXPECT_EQ(Text("Detail/Description"), "");
  EXPECT_THAT(Lines("Detail"), IsEmpty());
}

TEST_F(AccessoryTips, ReadOnlyDataComesFromTheCacheAndMayPreviewAStage) {
  const Mini_RoleManager::SAccessory cap = menu.roles().GetURoleAccessoryData("Cap");
  const Mini_URole_TipDetail::Data own = Mini_URole_TipDetail::OnlyData(cap);
  EXPECT_EQ(own.isEquip, Type::OnlyData);
  EXPECT_EQ(own.stage, cap.accessory.stage);
  EXPECT_EQ(own.level, cap.level);
  EXPECT_EQ(own.needItemCount, cap.needItemCount);
  EXPECT_EQ(own.hasItemCount, 2);
  EXPECT_EQ(own.stages.size(), 2u);
  // The second argument replaces the cached stage in the result; without it the cap's own stage is
  // kept.
  EXPECT_EQ(Mini_URole_TipDetail::OnlyData(cap, cap.accessory.stage + 1).stage, cap.accessory.stage + 1);
}

TEST_F(AccessoryTips, TheMainButtonRunsTheUnlockTutorialsAttackStepFirst) {
  std::vector<std::string> ran;
  detail->Show(CapData(Type::Remove, 1));
  detail->SetEvent_Equip([&] { ran.push_back("equip"); });
  detail->SetEvent_Upgrade([&] { ran.push_back("upgrade"); });
  test::Notes::Take();

  // The flag works once: the first click raises the attack step and clears it, the second raises
  // the other event. The equip handler runs both times.
  menu.guide().SetGuide_UnLockRole(true);
  tips->Find("Detail/Main")->Get<engine::ui::Button>()->onClick.Invoke();
  EXPECT_THAT(test::Notes::Take(), ElementsAre("attack step"));
  EXPECT_FALSE(menu.guide().GetGuide_UnLockRole()) << "the tutorial ends";
  tips->Find("Detail/Main")->Get<engine::ui::Button>()->onClick.Invoke();
  EXPECT_THAT(test::Notes::Take(), ElementsAre("no attack step"));
  // Upgrade is hidden for type Remove, but invoking its event still runs the handler.
  tips->Find("Detail/Upgrade")->Get<engine::ui::Button>()->onClick.Invoke();
  EXPECT_THAT(ran, ElementsAre("equip", "equip", "upgrade"));
}

TEST_F(AccessoryTips, BeginAndEndThePageOfTheirName) {
  menu.pages.clear();
  detail->Show(CapData(Type::Equip, 1));
  Mini_URole_TipDetail::Data stranger = CapData(Type::Equip, 1);
  stranger.name = "Stranger";
  // The tip is already open, so this begins no page. The name has to be kept from the first
  // Show(): ending "Stranger" would leave "Cap" open.
  detail->Show(stranger);
  tips->Find("Detail")->SetActive(false);
  EXPECT_THAT(menu.pages, ElementsAre("begin Cap", "end Cap")) << "a refill while open ends the page it began";
}

TEST_F(AccessoryTips, TheResultShowsTheUnlockedLinesAndClosingRecounts) {
  auto& result = *tips->Find("Result")->Get<Mini_URole_TipUpGrade>();
  // From level 1 to 2: the row's second entry, whose first line the new level has reached.
  const auto lines = Mini_URole_TipUpGrade::UnlockedLines("Cap", 1);
  ASSERT_EQ(lines.size(), 1u) << "only lines with the markup";
  EXPECT_EQ(lines[0].name, "Guard");
  // Level 0 leads to the first entry, whose Guard line has no markup, and level 2 to index 2, past
  // the last entry.
  EXPECT_THAT(Mini_URole_TipUpGrade::UnlockedLines("Cap", 0), IsEmpty());
  EXPECT_THAT(Mini_URole_TipUpGrade::UnlockedLines("Cap", 2), IsEmpty());

  result.Show({.name = "Cap", .rarity = 1, .styleData = lines});
  EXPECT_EQ(Text("Result/Name"), "Cap");
  EXPECT_THAT(Lines("Result"), ElementsAre("Guard"));
  EXPECT_FALSE(IsShown("Result/R0"));
  EXPECT_TRUE(IsShown("Result/R1"));
  menu.peers.Take();
  tips->Find("Result")->SetActive(false);
  EXPECT_THAT(menu.peers.Take(), ElementsAre("recount false"));
}

TEST_F(AccessoryTips, TheRewardListShowsOnlyItsLastListAndExitsOnce) {
  auto& rewards = *tips->Find("Rewards")->Get<Mini_URole_TipReward>();
  int exits = 0;
  rewards.SetEvent_Exit([&] { ++exits; });
  rewards.Show({{.name = "Cap", .stage = 1}, {.name = "Cannon", .stage = 1}});
  // This list is shorter than the one before, so the cell left over has to be hidden or it would
  // still show Cannon.
  rewards.Show({{.name = "Laser", .stage = 1}});
  std::vector<std::string> shown;
  for (const engine::SceneObject& cell : tips->Find("Rewards/List")->children()) {
    if (cell.activeSelf()) shown.push_back(cell.Find("Name")->Get<engine::ui::Text>()->text());
  }
  EXPECT_THAT(shown, ElementsAre("Laser"));

  tips->Find("Rewards")->SetActive(false);
  menu.Settle(1);
  EXPECT_EQ(exits, 1);
  // The pool is emptied along with the cells; otherwise it would go on holding destroyed ones.
  EXPECT_THAT(rewards.pool_, IsEmpty());
  EXPECT_EQ(tips->Find("Rewards/List")->childCount(), 0) << "the cells are destroyed";
}

}  // namespace
}  // namespace Kestrova
