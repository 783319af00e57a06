/*
 * Tests the accessory cell and the item cell on one small content tree. The fixture attaches a
 * labelled listener to the cells' events, so a test shows a record, collects the labels with
 * `Heard()` and compares both their set and their order, next to the texts, sprites and active
 * states in the tree. Taking the labels empties the list, which is why bare `Heard()` calls stand
 * before the step under test. Clicks and hovering go through `finger`, after a frame has been
 * stepped.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/hud/SkillStyle.h"
#include "presentation/activators/TimeActivator.h"
#include "screens/collection/cells/Mini_URoleItemStyle.h"
#include "screens/collection/cells/Register.h"
#include "screens/services/Mini_Guide.h"
#include "screens/services/Mini_UMain.h"
#include "tests/support/ui/UiTest.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// An accessory cell with five tag icon slots, three stage objects and three slot marks, and an item cell beside it.
constexpr char kCells[] = R"(
- name: Accessory
  rect: {size: 100, position: [-100, 0]}
  Image: {}
  Button: {}
  Mini_URoleItemStyle:
    btn_self: this
    img_icon: Sprite/Icon
    entryIcon: [Tags/T0, Tags/T1, Tags/T2, Tags/T3, Tags/T4]
    txt_name: Values/Name
    txt_level: Values/Level
    txt_count: Values/Count
    go_valueGroup: Values
    go_spriteGroup: Sprite
    stage: [S0, S1, S2]
    attribute: [A1, A2, A3]
    firstUnLockRoleName: [Ring, Boots]
    CanShowRedPoint_Upgrade: [Dot.SetActive(true)]
    CanNotShowRedPoint_UpGrade: [Dot.SetActive(false)]
  children:
    - {name: Dot}
    - {name: Sprite, children: [{name: Icon, Image: {}}]}
    - name: Values
      children: [{name: Name, Text: {}}, {name: Level, Text: {}}, {name: Count, Text: {}}]
    - name: Tags
      children:
        - {name: T0, SkillKeyStyle: {}}
        - {name: T1, SkillKeyStyle: {}}
        - {name: T2, SkillKeyStyle: {}}
        - {name: T3, SkillKeyStyle: {}}
        - {name: T4, SkillKeyStyle: {}}
    - {name: S0}
    - {name: S1}
    - {name: S2}
    - {name: A1}
    - {name: A2}
    - {name: A3}
- name: Item
  rect: {size: 100, position: [100, 0]}
  Image: {}
  Mini_URoleItemStyle_Item:
    img_icon: this
    txt_count: Count
    go_attribute: [A1, A2]
    onTitle: [Tip/Title.Text.text]
    onPointerExit: [Tip.SetActive(false)]
  children: [{name: Count, Text: {}}, {name: A1}, {name: A2}]
- name: Tip
  rect: {anchor: TopLeft, size: 10}
  children: [{name: Title, Text: {}}]
- name: Menu
  Mini_UMain: {mini_guide: Guide}
  children: [{name: Guide, Mini_Guide: {}}]
)";

// Holds both cells and the log of their events for one test. A plus label means that a mark's show
// event was raised, a minus label its counterpart.
class Cells : public test::UiTest {
 protected:
  Cells() {
    // The cell types are registered before `Show`, because the content refers to them by name.
    engine.Install(RegisterScreensCollectionCells);
    Show(kCells);
    cell = &At<Mini_URoleItemStyle>("Accessory");
    item = &At<Mini_URoleItemStyle_Item>("Item");
    // Listeners are added beside the ones wired in content, which keep working: `Dot` still
    // follows the upgrade events and `Tip` still closes on exit. A new event on a cell needs a row
    // here before a test can hear it.
    const std::pair<engine::Event<>*, const char*> accessoryEvents[] = {{&cell->CanShowRedPoint_Upgrade, "+upgrade"},
                                                                        {&cell->CanNotShowRedPoint_UpGrade, "-upgrade"},
                                                                        {&cell->CanShowRedPoint_UpStage, "+upstage"},
                                                                        {&cell->CanNotShowRedPoint_UpStage, "-upstage"},
                                                                        {&cell->CanShowRedPoint_NewGet, "+new"},
                                                                        {&cell->CanNotShowRedPoint_NewGet, "-new"},
                                                                        {&cell->CanShowMask, "+mask"},
                                                                        {&cell->CanNotShowMask, "-mask"},
                                                                        {&cell->CanShowEquipmentState, "+equipped"},
                                                                        {&cell->CanNotShowEquipmentState, "-equipped"},
                                                                        {&cell->FirstUnLockRole, "+guide"},
                                                                        {&cell->UnFirstUnLockRole, "-guide"},
                                                                        {&item->onPointerExit, "exit"}};
    // Each listener keeps its own string, since the table is local to the constructor.
    for (const auto& [event, label] : accessoryEvents) event->Add([this, label = std::string(label)] { Hear(label); });
    item->onTitle.Add([this](const std::string& text) { Hear("title " + text); });
    item->onDetail.Add([this](const std::string& text) { Hear("detail " + text); });
    item->onPointerEnter.Add([this](glm::vec2 point) {
      Hear("enter");
      enteredAt = point;
    });
  }

  void Hear(std::string what) { heard_.push_back(std::move(what)); }
  // `std::exchange` hands out the collected labels and leaves an empty list, so two calls never
  // report the same event twice.
  std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

  /// Which of these objects are active themselves.
  std::vector<bool> ActiveOf(std::initializer_list<const char*> paths) const {
    std::vector<bool> active;
    // Reads each object's own switch and not that of its parents: a text can count as active under
    // a group that is off, so the groups have to be listed separately.
    for (const char* path : paths) active.push_back(At(path).activeSelf());
    return active;
  }
  const std::string& TextOf(const char* path) const { return At<engine::ui::Text>(path).text(); }

  // Every sprite is a separate object, so comparing pointers shows which one landed in which slot.
  static std::vector<std::shared_ptr<engine::Sprite>> Sprites(int count) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (int i = 0; i < count; ++i) sprites.push_back(std::make_shared<engine::Sprite>());
    return sprites;
  }

  Mini_URoleItemStyle* cell = nullptr;
  Mini_URoleItemStyle_Item* item = nullptr;
  // Starts at (-1, -1), so the centre of the cell can only come from the enter event.
  glm::vec2 enteredAt{-1};

 private:
  std::vector<std::string> heard_;
};

// The cell is first emptied and deactivated, so everything found on afterwards must have been
// switched on by `Show`.
TEST_F(Cells, ShowFillsTheAccessoryCellAndRaisesItsMarksInOrder) {
  const auto picture = std::make_shared<engine::Sprite>();
  const auto icons = Sprites(3);
  // Five slots face three icons. The first three entries must receive the icons in order, and the
  // last two must end up null with their tag objects off.
  std::vector<std::shared_ptr<engine::Sprite>> shownIcons(5);
  for (int i = 0; i < 5; ++i) {
    At<SkillKeyStyle>(fmt::format("Accessory/Tags/T{}", i)).onSprite.Add([&shownIcons, i](const auto& sprite) {
      shownIcons[i] = sprite;
    });
  }
  cell->SetInitState();
  cell->SetActive(false);
  Heard();

  cell->Show({.isShowRedPoint_UpStage = true,
              .isShowCount = true,
              .isEquipmentState = true,
              .name = "Ring",
              .count = 12,
              .level = 7,
              .stage = 1,
              .slotId = 2,
              .sprite = picture,
              .entrySprite = icons});

  EXPECT_TRUE(At("Accessory").activeSelf());
  EXPECT_EQ(At<engine::ui::Image>("Accessory/Sprite/Icon").sprite(), picture);
  EXPECT_EQ(TextOf("Accessory/Values/Name"), "Ring");
  EXPECT_EQ(TextOf("Accessory/Values/Level"), "7");
  EXPECT_EQ(TextOf("Accessory/Values/Count"), "12");
  EXPECT_THAT(ActiveOf({"Accessory/Values", "Accessory/Sprite", "Accessory/Values/Name", "Accessory/Values/Level",
                        "Accessory/Values/Count"}),
              ElementsAre(true, true, true, true, true));
  EXPECT_THAT(shownIcons, ElementsAre(icons[0], icons[1], icons[2], nullptr, nullptr));
  EXPECT_THAT(ActiveOf({"Accessory/Tags/T0", "Accessory/Tags/T1", "Accessory/Tags/T2", "Accessory/Tags/T3",
                        "Accessory/Tags/T4"}),
              ElementsAre(true, true, true, false, false));
  // Stages count from 0 and slots from 1: stage 1 lights S1, the second stage object, while slot 2
  // lights A2, the second mark.
  EXPECT_THAT(ActiveOf({"Accessory/S0", "Accessory/S1", "Accessory/S2"}), ElementsAre(false, true, false));
  EXPECT_THAT(ActiveOf({"Accessory/A1", "Accessory/A2", "Accessory/A3"}), ElementsAre(false, true, false));
  // Flags left false raise their minus event instead of staying silent, so a reused cell sheds old
  // marks. `Show` raises no mask event, and "-guide" is heard although Ring is a listed name,
  // because the role tutorial is not running.
  EXPECT_THAT(Heard(), ElementsAre("-upgrade", "+upstage", "-new", "+equipped", "-guide"));
  EXPECT_FALSE(At("Accessory/Dot").activeSelf()) << "as wired in content";
  cell->SetGuide_UpGrade(true);
  EXPECT_TRUE(At("Accessory/Dot").activeSelf());
}

// Covers the edges of both ranges. Stage 0 lights S0, while 3 and -1 fall outside the three
// objects and light none. Slot 0 means no mark, 3 lights A3, and 4 is past the end. Neither kind
// of overrun may fail.
TEST_F(Cells, ShowSwitchesOffWhatTheRecordLeavesOut) {
  const struct {
    int stage, slotId;
    bool isHideLevel, isShowCount;
    std::vector<bool> stages, marks;
  } cases[] = {
      {0, 0, false, false, {true, false, false}, {false, false, false}},
      {3, 3, true, false, {false, false, false}, {false, false, true}},
      {-1, 4, false, true, {false, false, false}, {false, false, false}},
  };
  // The rows reuse one cell, so each also checks that the previous row is undone: S0, lit by the
  // first row, must be off after the second.
  for (const auto& c : cases) {
    cell->Show({.isHideLevel = c.isHideLevel,
                .isShowCount = c.isShowCount,
                .name = "Ring",
                .stage = c.stage,
                .slotId = c.slotId});
    SCOPED_TRACE(fmt::format("stage {}, slot {}", c.stage, c.slotId));
    EXPECT_THAT(ActiveOf({"Accessory/S0", "Accessory/S1", "Accessory/S2"}), ElementsAreArray(c.stages));
    EXPECT_THAT(ActiveOf({"Accessory/A1", "Accessory/A2", "Accessory/A3"}), ElementsAreArray(c.marks));
    EXPECT_EQ(At("Accessory/Values/Level").activeSelf(), !c.isHideLevel);
    EXPECT_EQ(At("Accessory/Values/Count").activeSelf(), c.isShowCount);
    EXPECT_THAT(ActiveOf({"Accessory/Tags/T0", "Accessory/Tags/T4"}), ElementsAre(false, false)) << "no tag icons";
  }
}

// A cell may lack its count text. `Show` then skips that part entirely: the detached text keeps
// both its content and its active state, even though the record asks for the count to be hidden,
// and the level is still written.
TEST_F(Cells, ACellWithoutACountTextShowsTheRest) {
  cell->txt_count_ = nullptr;
  At<engine::ui::Text>("Accessory/Values/Count").set_text("kept");
  cell->Show({.isShowCount = false, .name = "Ring", .count = 3, .level = 2});
  EXPECT_EQ(TextOf("Accessory/Values/Count"), "kept");
  EXPECT_TRUE(At("Accessory/Values/Count").activeSelf());
  EXPECT_EQ(TextOf("Accessory/Values/Level"), "2");
}

// A missing registry and a tutorial at rest are treated alike, and both raise "-guide". While it
// runs, a listed name raises "+guide" and an unlisted one, Hat, raises nothing at all, not even
// the minus event.
TEST_F(Cells, TheUnlockRoleTutorialPointsOnlyAtItsNamesWhileItRuns) {
  const struct {
    bool hasGuide, isRunning;
    const char* name;
    std::vector<std::string> heard;
  } cases[] = {
      {false, false, "Ring", {"-guide"}}, {true, false, "Ring", {"-guide"}}, {true, true, "Ring", {"+guide"}},
      {true, true, "Boots", {"+guide"}},  {true, true, "Hat", {}},
  };
  // A copy of the handle is kept, because the rows overwrite the shared instance with null and
  // later put it back. The last row uses the registry, so the instance is in place again when the
  // loop ends.
  const engine::Handle<Mini_UMain> registry = Mini_UMain::Instance();
  // Taken from the tree and not through the registry, so it can be set even in the row that has no
  // registry.
  Mini_Guide& guide = At<Mini_Guide>("Menu/Guide");
  for (const auto& c : cases) {
    Mini_UMain::Instance() = c.hasGuide ? registry : nullptr;
    guide.SetGuide_UnLockRole(c.isRunning);
    cell->SetGuide_FirstUnLockRole(c.name);
    EXPECT_EQ(Heard(), c.heard) << c.name << (c.isRunning ? " while running" : "");
  }
}

TEST_F(Cells, SetInitStateLeavesAnEmptyCellWithNoMarksAndNoClick) {
  int clicks = 0;
  // Fills the cell with marks, a stage and a click action first, so that the reset has something
  // to remove.
  cell->Show({.isShowRedPoint = true,
              .isShowRedPoint_UpStage = true,
              .isEquipmentState = true,
              .name = "Ring",
              .stage = 2,
              .slotId = 1});
  cell->SetEvent_Self([&clicks] { ++clicks; });
  EXPECT_FALSE(cell->GetStateIsEmpty());
  Heard();

  cell->SetInitState();
  EXPECT_TRUE(cell->GetStateIsEmpty());
  EXPECT_EQ(TextOf("Accessory/Values/Name"), "");
  EXPECT_THAT(ActiveOf({"Accessory/Values/Name", "Accessory/Values/Level", "Accessory/Values", "Accessory/Sprite",
                        "Accessory/S0", "Accessory/S1", "Accessory/S2"}),
              ElementsAre(false, false, false, false, false, false, false));
  // The reset has an order of its own and differs from `Show` in its events too: it also clears
  // the mask and leaves the guide events alone.
  EXPECT_THAT(Heard(), ElementsAre("-upgrade", "-new", "-mask", "-upstage", "-equipped"));
  engine.Step();
  finger.Tap(At("Accessory"));
  // The action set before the reset must be gone, so the tap reaches nothing.
  EXPECT_EQ(clicks, 0);
}

// `SetEvent_Self` replaces the earlier action instead of adding to it. The second action writes to
// the same log as the events, which is how the test proves that "-new" comes before the action
// runs.
TEST_F(Cells, TheClickRunsOnlyTheLastActionAfterClearingTheNewMark) {
  std::vector<std::string> actions;
  cell->Show({.isNewGet = true, .name = "Ring"});
  cell->SetEvent_Self([&actions] { actions.push_back("first"); });
  cell->SetEvent_Self([this, &actions] {
    actions.push_back("second");
    Hear("action");
  });
  engine.Step();
  Heard();

  finger.Tap(At("Accessory"));
  EXPECT_THAT(actions, ElementsAre("second"));
  EXPECT_THAT(Heard(), ElementsAre("-new", "action"));

  // Runs the stored action without a touch, so the list grows by one more "second".
  cell->SetEventInvoke_Self();
  EXPECT_THAT(actions, ElementsAre("second", "second"));
}

TEST_F(Cells, SetActiveEffectReplaysTheCellsActivator) {
  cell->SetActive_Effect();  // none yet: nothing happens
  std::vector<bool> raised;
  // The activator is added after the first call, so the cell has to find it when the effect is
  // asked for, not just when the content is loaded.
  auto& activator = At("Accessory").Add<HierarchyActivator>();
  // With this off, the replay is expected to raise a single true and no false.
  activator.isVailOnDisable = false;
  activator.onActive.Add([&raised](bool value) { raised.push_back(value); });
  cell->SetActive_Effect();
  EXPECT_THAT(raised, ElementsAre(true));
}

// While `isPresentation` is on, `Show` stores the texts and raises them at once. With it off they
// are only stored, so `title()` already answers "Ore" though nothing was heard, and `OnShow`
// raises them later whatever the flag says.
TEST_F(Cells, TheItemCellPushesItsTextsOnlyWhenPresenting) {
  const auto picture = std::make_shared<engine::Sprite>();
  item->Show({.name = "Gem", .detail = "Shiny", .slotId = 2, .count = 40, .sprite = picture});
  EXPECT_THAT(Heard(), ElementsAre("title Gem", "detail Shiny"));
  EXPECT_EQ(At<engine::ui::Image>("Item").sprite(), picture);
  EXPECT_EQ(TextOf("Item/Count"), "40");
  EXPECT_THAT(ActiveOf({"Item/A1", "Item/A2"}), ElementsAre(false, true));

  item->isPresentation = false;
  item->Show({.name = "Ore", .detail = "Heavy", .slotId = 0});
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(item->title(), "Ore");
  EXPECT_THAT(ActiveOf({"Item/A1", "Item/A2"}), ElementsAre(false, false));
  item->OnShow();
  EXPECT_THAT(Heard(), ElementsAre("title Ore", "detail Heavy"));
}

TEST_F(Cells, TheHoverTipGetsOneExitForEachEnter) {
  item->Show({.name = "Gem", .detail = "Shiny"});
  engine.Step();
  Heard();

  finger.Press(CenterOf("Item"));
  // Entering raises the texts again ahead of "enter", so the shared tip holds this item's title by
  // the time it is to appear.
  EXPECT_THAT(Heard(), ElementsAre("title Gem", "detail Shiny", "enter"));
  EXPECT_EQ(TextOf("Tip/Title"), "Gem");
  EXPECT_TRUE(At("Tip").activeSelf());
  EXPECT_THAT(enteredAt, test::IsNear(CenterOf("Item").x, CenterOf("Item").y));
  finger.MoveTo(CenterOf("Accessory"));
  // Leaving has already raised the exit. Neither this direct call nor the lift may add a second
  // one, because an exit counts only after an enter that is still open.
  item->OnPointerExit();
  finger.Lift();
  EXPECT_THAT(Heard(), ElementsAre("exit"));
  EXPECT_FALSE(At("Tip").activeSelf());

  // Hidden under the pointer, the cell closes its tip at once, and the lift adds nothing.
  finger.Press(CenterOf("Item"));
  Heard();
  // A hidden cell can no longer see the pointer leave, so deactivation itself has to raise the
  // exit; otherwise the tip would stay open.
  item->SetActive(false);
  EXPECT_THAT(Heard(), ElementsAre("exit"));
  finger.Lift();
  item->OnPointerExit();
  EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace Kestrova
