#include "tests/screens/collection/roles/RoleScreen.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/collection/cells/Mini_URoleItemStyle.h"
#include "screens/collection/roles/Mini_URoleRoleStyle.h"
#include "screens/services/Mini_UMain.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

// Declared ahead of their text so that RegisterStandIns can come first. A const array without an
// initializer needs extern here, and its size is still unknown at this point, so it is passed on
// as a plain pointer.
extern const char kCell[], kTile[], kLine[];

void RegisterStandIns(engine::Engine& engine) {
  engine.types().Add<Heard, TagSchools, TierCell>();
  test::AddAsset("test/cell", kCell);
  test::AddAsset("test/tile", kTile);
  test::AddAsset("test/line", kLine);
}

// An accessory cell: its name and level texts, and a dot for each red point.
const char kCell[] = R"(
Button: {}
Mini_URoleItemStyle:
  btn_self: this
  txt_name: Name
  txt_level: Level
  CanShowRedPoint_Upgrade: [Dot.SetActive(true)]
  CanNotShowRedPoint_UpGrade: [Dot.SetActive(false)]
  CanShowRedPoint_NewGet: [New.SetActive(true)]
  CanNotShowRedPoint_NewGet: [New.SetActive(false)]
children:
  - {name: Name, Text: {}}
  - {name: Level, Text: {}}
  - {name: Dot, active: false}
  - {name: New, active: false}
)";

// An effect line of the tips.
const char kLine[] = R"(
Mini_URole_TipDetail_DamageStyle: {txt_name: Name, txt_detail: Detail}
children: [{name: Name, Text: {}}, {name: Detail, Text: {}}]
)";

// A role tile that notes its looks.
const char kTile[] = R"(
Button: {}
Heard: {}
Mini_URoleRoleStyle:
  btn_self: this
  btn_change: Change
  CanShowUnLock: [this.Note(unlocked)]
  CanShowLock: [this.Note(locked)]
  CanShowEquipEffect: [this.Note(+equip)]
  CanNotShowEquipEffect: [this.Note(-equip)]
  CanShowSelectEffect_Equip: [this.Note(select equip)]
  CanShowSelectEffect_NotEquip: [this.Note(select other)]
  CanShowSelectEffect_Lock: [this.Note(select locked)]
  CanNotShowSelectEffect: [this.Note(unselected)]
  CanShowRedPoint_New: [this.Note(+new)]
  CanNotShowRedPoint_New: [this.Note(-new)]
children:
  - {name: Change, Button: {}}
)";

// The items are indented by four spaces and have no key above them, so that they fit into a list
// of the menu's content; a new top-level object needs the same indent. The order under accessory
// is the index that tests use: 0 is Head and 1 is Belt. Templates that are copied into their own
// parent, such as Inventory/Cell and Lines/Line, come first and inactive, and the reading helpers
// rely on that by starting at child 1. The skill groups hold 3, 3, 3, 1 and 1 positions, 11 in
// all.
constexpr char kScreen[] = R"(
    - {name: Schools, TagSchools: {}}
    - name: Prefabs
      active: false
      children: [{name: KnightView}, {name: MageView}]
    - name: Screen
      active: false
      Heard: {}
      Mini_URole:
        role: {style: Panel/Tiles/Tile, ts_roleGroup: Panel/Tiles, name: Panel/Name, btn_role: RoleButton, txt_skillDetail: Panel/Skill}
        accessory:
          - {type: 头饰槽, itemName: Scroll, style: Slots/Head}
          - {type: 腰带槽, style: Slots/Belt}
          - {type: 鞋子槽, style: Slots/Shoes}
          - {type: 背包槽, style: Slots/Pack}
          - {type: 超级武器槽1, itemName: Gear, style: Slots/Weapon1}
          - {type: 超级武器槽2, itemName: Gear, style: Slots/Weapon2}
        btn_group: [Groups/G1, Groups/G2]
        go_btnGroupEffect: [Groups/E1, Groups/E2]
        txt_effectValue: [Attack, Defence, Hp]
        btn_icon: Icon
        ts_roleGroup: Models
        style: Inventory/Cell
        ts_accessoryGroup: Inventory
        itemStyle: Items/Cell
        ts_itemGroup: Items
        btn_sort: Sort
        go_sortEffect: [Sort/M0, Sort/M1, Sort/M2]
        btn_equipment: Equipment
        smithy: Smithy
        tip_accessoryDetail: AccessoryTip
        tip_roleDetail: RoleTip
        tip_upgrade: UpGradeTip
        MainPanel_FirstUnLockRole: [this.Note(+unlock guide)]
        MainPanel_UnFirstUnLockRole: [this.Note(-unlock guide)]
        MainPanel_CanShowRedPoint_NewGet: [this.Note(+new)]
        MainPanel_CanNotShowRedPoint_NewGet: [this.Note(-new)]
        MainPanel_CanShowRedPoint_UpGrade: [this.Note(+upgrade)]
        MainPanel_CanNotShowRedPoint_UpGrade: [this.Note(-upgrade)]
        MainPanel_CanShowRedPoint_UpStage: [this.Note(+upstage)]
        MainPanel_CanNotShowRedPoint_UpStage: [this.Note(-upstage)]
        CanShowTip_Item: [this.Note(+items)]
        CanNotShowTip_Item: [this.Note(-items)]
        CanShowTip_Accessory: [this.Note(+accessories)]
        CanNotShowTip_Accessory: [this.Note(-accessories)]
        CanShowSetRoleSuccess: [this.Note(role set)]
        CanShowSetRoleFail: [this.Note(role not set)]
      children:
        - name: Slots
          children:
            - {name: Head, template: test/cell}
            - {name: Belt, template: test/cell}
            - {name: Shoes, template: test/cell}
            - {name: Pack, template: test/cell}
            - {name: Weapon1, template: test/cell}
            - {name: Weapon2, template: test/cell}
        - name: Groups
          children: [{name: G1, Button: {}}, {name: G2, Button: {}}, {name: E1}, {name: E2}]
        - {name: Attack, Text: {}}
        - {name: Defence, Text: {}}
        - {name: Hp, Text: {}}
        - {name: Icon, Button: {}}
        - {name: Models}
        - name: Inventory
          children: [{name: Cell, active: false, template: test/cell}]
        - name: Items
          children:
            - name: Cell
              active: false
              Mini_URoleItemStyle_Item: {txt_count: Count, go_attribute: [A1, A2, A3]}
              children: [{name: Count, Text: {}}, {name: A1}, {name: A2}, {name: A3}]
        - name: Sort
          Button: {}
          children: [{name: M0}, {name: M1}, {name: M2}]
        - {name: Equipment, Button: {}}
        - {name: RoleButton, Button: {}}
        - name: Panel
          children:
            - {name: Name, Text: {}}
            - {name: Skill, Text: {}}
            - {name: Tiles, children: [{name: Tile, active: false, template: test/tile}]}
        - name: Smithy
          active: false
          Heard: {}
          Mini_URoleSmithy:
            style: Template
            ts_group: List
            go_upStageSlot: Feed
            ts_upstageGroup: Feed/Slots
            upStageStyle: Chosen
            nextUpStageStyle: Next
            btn_upStage: Merge
            CanShowRedPoint_UpStage: [this.Note(smithy +upstage)]
            CanNotShowRedPoint_UpStage: [this.Note(smithy -upstage)]
          children:
            - {name: Template, active: false, template: test/cell}
            - {name: List}
            - {name: Feed, children: [{name: Slots}]}
            - {name: Chosen, template: test/cell}
            - {name: Next, template: test/cell}
            - {name: Merge, Button: {}}
        - name: AccessoryTip
          active: false
          Heard: {}
          Mini_URole_TipDetail:
            txt_name: Name
            detail: Description
            entryIcon: [Tiers/A, Tiers/B, Tiers/C]
            damageStyle: Lines/Line
            btn_upgrade: Upgrade
            btn_gradeFull: Full
            btn_equip: Main
            go_equip: Main/Equip
            go_remove: Main/Remove
            txt_needCount: Need
            txt_hasCount: Has
            CanShow4Type:
              - {type: Equip, action: [this.Note(tip Equip)]}
              - {type: Remove, action: [this.Note(tip Remove)]}
              - {type: OnlyData, action: [this.Note(tip OnlyData)]}
            IsUpGradeSuccess: [this.Note(upgrade success)]
            IsUpGradeFail: [this.Note(upgrade fail)]
          children:
            - {name: Name, Text: {}}
            - {name: Description, Text: {}}
            - {name: Tiers, children: [{name: A, TierCell: {}}, {name: B, TierCell: {}}, {name: C, TierCell: {}}]}
            - {name: Lines, children: [{name: Line, active: false, template: test/line}]}
            - {name: Need, Text: {}}
            - {name: Has, Text: {}}
            - {name: Upgrade, Button: {}}
            - {name: Full, Button: {}}
            - {name: Main, Button: {}, children: [{name: Equip}, {name: Remove}]}
        - name: UpGradeTip
          active: false
          Mini_URole_TipUpGrade: {txt_name: Name, style: Lines/Line, entryIcon: [Keys/K0, Keys/K1, Keys/K2]}
          children:
            - {name: Name, Text: {}}
            - name: Keys
              children: [{name: K0, SkillKeyStyle: {}}, {name: K1, SkillKeyStyle: {}}, {name: K2, SkillKeyStyle: {}}]
            - {name: Lines, children: [{name: Line, active: false, template: test/line}]}
        - name: RoleTip
          active: false
          Mini_URole_TipRoleDetail:
            txt_name: Name
            txt_attack: Attack
            txt_defence: Defence
            txt_hp: Hp
            entryIcons: [Tiers/A, Tiers/B]
            damageStyle: Lines/Line
            btn_use: Use
            go_use: UseLook
            go_using: UsingLook
            levelDetailStyle: Skills
          children:
            - {name: Name, Text: {}}
            - {name: Attack, Text: {}}
            - {name: Defence, Text: {}}
            - {name: Hp, Text: {}}
            - {name: Tiers, children: [{name: A, TierCell: {}}, {name: B, TierCell: {}}]}
            - {name: Lines, children: [{name: Line, active: false, template: test/line}]}
            - {name: Use, Button: {}}
            - {name: UseLook}
            - {name: UsingLook}
            - name: Skills
              Mini_URole_SkillLevel:
                data:
                  - {index: [0, 1, 2], prefab: T0}
                  - {index: [3, 4, 5], prefab: T1}
                  - {index: [6, 7, 8], prefab: T2}
                  - {index: [9], prefab: T3}
                  - {index: [10], prefab: T4}
                style: Lines/Line
              children:
                - {name: T0, Button: {}, Mini_URole_SkillLevelStyle: {btn_self: this, onName: this.Heard.Note}, Heard: {}}
                - {name: T1, Button: {}, Mini_URole_SkillLevelStyle: {btn_self: this, onName: this.Heard.Note}, Heard: {}}
                - {name: T2, Button: {}, Mini_URole_SkillLevelStyle: {btn_self: this, onName: this.Heard.Note}, Heard: {}}
                - {name: T3, Button: {}, Mini_URole_SkillLevelStyle: {btn_self: this, onName: this.Heard.Note}, Heard: {}}
                - {name: T4, Button: {}, Mini_URole_SkillLevelStyle: {btn_self: this, onName: this.Heard.Note}, Heard: {}}
                - name: Lines
                  children: [{name: Line, active: false, Mini_URole_SkillLevelDetailStyle: {onName: this.Heard.Note}, Heard: {}}]
)";

}  // namespace

// The string is the name that the content calls, as in this.Note(+new) and this.Heard.Note, so it
// has to change together with the content.
void Heard::Describe(engine::Type<Heard>& type) { type.Method("Note", &Heard::Note); }

// Returned by reference, so that Take can swap the shared list for an empty one and Note can
// append to it.
Texts& Heard::all() { return engine::Global<Texts>(); }

// The object's own list gets its copy first, because the second push moves the string away. Take
// empties just the shared list; an object's own notes stay until someone clears them, which is why
// TipOpens can look back past a Take.
void Heard::Note(std::string note) {
  notes.push_back(note);
  all().push_back(std::move(note));
}

// The menu has to exist before the first At, which searches below it. The lookups work although
// Screen and its tips start inactive. The stored pointers refer to components in the menu's scene
// and own nothing.
RoleScreen::RoleScreen(const std::string& tables, const std::string& database) {
  menu = std::make_unique<RoleMenu>(tables, database, true, kScreen, RegisterStandIns);
  screen_ = At("Screen").Get<Mini_URole>();
  accessoryTip = &At<Mini_URole_TipDetail>("Screen/AccessoryTip");
  upGradeTip = &At<Mini_URole_TipUpGrade>("Screen/UpGradeTip");
  smithy = &At<Mini_URoleSmithy>("Screen/Smithy");
  tagSchools = &At<TagSchools>("Schools");
  tagSchools->recounts = &menu->neighbours();
  // The key is the interface's own kScreen constant, not the content above. The entry has to be
  // there before Open, since opening the screen already calls FirstTagSchoolUpdate.
  Mini_UMain::Instance()->ioc[std::string(ICardTagSchools::kScreen)] = tagSchools;
}

// The notes and pages are cleared between loading and switching on, so a test that calls
// Heard::Take right after Open sees what the opening wrote and nothing from the load. Settle comes
// last, to let the work started by the opening finish before the test looks.
void RoleScreen::Open() {
  menu->Load();
  Heard::Take();
  menu->pages.clear();
  At("Screen").SetActive(true);
  menu->Settle();
}

// Paths start at the menu's root, as in "Screen/Slots/Head" or "Schools".
engine::SceneObject& RoleScreen::At(const std::string& path) const { return test::At(menu->menu(), path); }

// The result is a reference; copy it if the old text is needed after a redraw.
const std::string& RoleScreen::TextOf(const std::string& path) const { return At<engine::ui::Text>(path).text(); }

// The path is relative to the object and has to lead to one with a Text.
const std::string& RoleScreen::TextOf(const engine::SceneObject& object, const std::string& path) {
  return object.Find(path)->Get<engine::ui::Text>()->text();
}

std::string RoleScreen::Cell(const std::string& path) const { return CellOf(At(path)); }

// A cell named Cap at level 1 with its Dot on gives "Cap 1!", and with the Dot off "Cap 1". An
// empty name or a switched-off cell gives "-", whatever the level text or the Dot still hold from
// before. The New mark is left out of the result.
std::string RoleScreen::CellOf(const engine::SceneObject& cell) {
  const std::string& name = cell.Find("Name")->Get<engine::ui::Text>()->text();
  if (!cell.activeSelf() || name.empty()) return "-";
  return name + " " + cell.Find("Level")->Get<engine::ui::Text>()->text() + (cell.Find("Dot")->activeSelf() ? "!" : "");
}

// Lists the cells in child order, so a test can check the sorting as well as the contents.
Texts RoleScreen::Inventory() const {
  Texts shown;
  const engine::SceneObject& inventory = At("Screen/Inventory");
  // The first child is the template.
  for (int i = 1; i < inventory.childCount(); ++i) {
    // A shown cell without a name would still appear, as "-".
    if (inventory.child(i).activeSelf()) shown.push_back(CellOf(inventory.child(i)));
  }
  return shown;
}

// Reads the notes of the tip itself, so the list covers each opening since the screen was built,
// even after Heard::Take. With the notes "tip Equip", "upgrade success", "tip Equip" it returns
// Equip twice: substr(4) cuts off "tip " and the middle note lacks that prefix.
Texts RoleScreen::TipOpens() const {
  Texts opens;
  for (const std::string& note : At<Heard>("Screen/AccessoryTip").notes)
    if (note.starts_with("tip ")) opens.push_back(note.substr(4));
  return opens;
}

// The argument is the path of the tip, such as "Screen/UpGradeTip". Markup in a detail is kept as
// written, so expected texts have to contain it.
Texts RoleScreen::Lines(const std::string& tip) const {
  Texts shown;
  const engine::SceneObject& lines = At(tip + "/Lines");
  // The first child is the template.
  for (int i = 1; i < lines.childCount(); ++i) {
    const engine::SceneObject& line = lines.child(i);
    if (line.activeSelf()) shown.push_back(TextOf(line, "Name") + ": " + TextOf(line, "Detail"));
  }
  return shown;
}

// Raises the button's event directly and does not look at whether the button is active or
// interactable; a test that cares checks that separately. If the click sends a command, call
// menu->Settle() before reading the result.
void RoleScreen::Click(const std::string& path) { At<engine::ui::Button>(path).onClick.Invoke(); }

}  // namespace Kestrova
