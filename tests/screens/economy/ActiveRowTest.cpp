/*
 * Checks a row that shows one activity and the box that lists such rows on hover. Showing a record
 * pushes its values into the row's events, sets the bar and the rarity marks and activates the
 * row. The fixture listens to those events and writes what it hears into one list, so both the
 * values and their order can be compared. The box fixture builds on the same scene and writes its
 * pointer events into that list.
 */
#include "engine/core/Type.h"
#include "engine/host/Screen.h"
#include "engine/ui/Text.h"
#include "framework/ui/progress/MixProgressbar.h"
#include "screens/economy/Register.h"
#include "screens/economy/activities/Mini_ActiveStyle.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"
#include "tests/support/ui/Finger.h"
#include "tools/packer/importers/Register.h"

namespace Kestrova {
namespace {

using CollectType = Mini_ActiveStyle::CollectType;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Holds a row with three marks, a bar and two buttons, inactive at first so that a test can see it
// activate itself. The screen size is fixed and the canvas scaling removed, which keeps the two
// buttons of 100 units apart at the left and right edges.
class ActiveRow : public testing::Test {
 protected:
  ActiveRow() {
    engine::Get<engine::Screen>().set_size({400, 400});
    root = &test::EnterScene(R"(
- template: ui/canvas
  CanvasScaler: $none
  children:
    - name: Row
      active: false
      Mini_ActiveStyle:
        _rarity: [Marks/A, Marks/B, Marks/C]
        _btn_collect: Collect
        _btn_goto: Goto
        _progressbar: Bar
        # The types are wrong on purpose: the row goes by position.
        _OnCollect: [{type: collected}, {type: canCollect}, {type: cannotCollect}]
      children:
        - {name: Marks, children: [{name: A}, {name: B}, {name: C}]}
        - {name: Bar, MixProgressbar: {}}
        - {name: Collect, template: ui/button, rect: {anchor: Left, size: [100, 100]}}
        - {name: Goto, template: ui/button, rect: {anchor: Right, size: [100, 100]}}
)");
    row = root->Find("Row")->Get<Mini_ActiveStyle>();
    row->_count.Add([this](std::string text) { heard.push_back("count " + text); });
    row->_name.Add([this](std::string text) { heard.push_back("name " + text); });
    row->_tip.Add([this](std::string text) { heard.push_back("tip " + text); });
    row->_progressCurrValue.Add([this](std::string text) { heard.push_back("current " + text); });
    row->_progressMaxValue.Add([this](std::string text) { heard.push_back("max " + text); });
    // Each state writes its position in the list, which is what tells the tests that the type
    // written beside it is ignored.
    for (int state = 0; state < 3; ++state)
      row->_OnCollect[state].action.Add([this, state] { heard.push_back("state " + std::to_string(state)); });
    engine.Step();
  }

  std::vector<bool> Marks() const {
    std::vector<bool> lit;
    for (const char* mark : {"Row/Marks/A", "Row/Marks/B", "Row/Marks/C"})
      lit.push_back(root->Find(mark)->activeSelf());
    return lit;
  }

  test::TestEngine engine{RegisterScreensEconomy, packer::RegisterImporters};
  // Takes the engine by reference and therefore has to be declared after it, as members are built
  // in that order.
  test::Finger finger{engine};
  engine::SceneObject* root = nullptr;
  Mini_ActiveStyle* row = nullptr;
  std::vector<std::string> heard;
};

// An empty name is still pushed, as "name " with nothing after it. The bar gets 3 / 5 = 0.6, and
// the collected state runs the callback at position 2.
TEST_F(ActiveRow, PushesTheRecordIntoItsEventsAndActivatesItself) {
  row->Show({.count = 7,
             .name = "",
             .tip = "Win twice",
             .currBarValue = 3,
             .maxBarValue = 5,
             .isCanCollect = CollectType::collected});
  EXPECT_THAT(heard, ElementsAre("count 7", "name ", "tip Win twice", "current 3", "max 5", "state 2"));
  EXPECT_FLOAT_EQ(root->Find("Row/Bar")->Get<Nerq::UI::Progressbar>()->value(), 0.6f);
  EXPECT_TRUE(row->object().activeSelf());
}

// The row is reused from case to case, so the marks lit before have to go out too. A rarity
// outside 0 to 2, such as 3 or -1, lights none.
TEST_F(ActiveRow, LightsOnlyTheMarkerOfItsRarity) {
  const struct {
    int rarity;
    std::vector<bool> lit;
  } cases[] = {
      {2, {false, false, true}}, {0, {true, false, false}}, {3, {false, false, false}}, {-1, {false, false, false}}};
  for (const auto& c : cases) {
    row->Show({.rarity = c.rarity});
    EXPECT_EQ(Marks(), c.lit) << "rarity " << c.rarity;
  }
}

// With a maximum of 0 there is no fraction to form, and the bar has to read 0 instead of the
// result of 2.5 / 0.
TEST_F(ActiveRow, PrintsFractionsInShortestFormAndLeavesABarWithoutTargetEmpty) {
  row->Show({.currBarValue = 2.5f, .maxBarValue = 0, .isCanCollect = CollectType::canCollect});
  EXPECT_THAT(heard, testing::IsSupersetOf({"current 2.5", "max 0", "state 0"}));
  EXPECT_EQ(root->Find("Row/Bar")->Get<Nerq::UI::Progressbar>()->value(), 0.0f);
}

// Binding a callback replaces the one before it, so a row that is shown again and bound anew does
// not collect twice on one tap.
TEST_F(ActiveRow, ATapRunsOnlyTheCallbackBoundLast) {
  std::vector<std::string> taps;
  row->Show({});
  row->SetEvent_BtnCollect([&] { taps.push_back("first"); });
  row->SetEvent_BtnCollect([&] { taps.push_back("second"); });
  row->SetEvent_BtnGoto([&] { taps.push_back("goto"); });
  engine.Step();
  finger.Tap(*root->Find("Row/Collect"));
  finger.Tap(*root->Find("Row/Goto"));
  EXPECT_THAT(taps, ElementsAre("second", "goto"));
}

class PopupRow : public ActiveRow {
 protected:
  // Runs after the base constructor, so the canvas is there to hold the box. The hidden Entry is
  // the template for the sub-rows, and its count is wired straight to the label, which lets a test
  // read a sub-row's record from its text.
  PopupRow() {
    engine::SceneObject& holder = test::Spawn(R"(
name: Box
rect: {anchor: Top, size: [200, 100]}
Image: {}
Mini_ActiveStyle_Popup: {popupStyle: Hover/Entry, popupGroup: Hover}
children:
  - name: Hover
    children:
      - name: Entry
        active: false
        Mini_ActiveStyle: {_count: Label.Text.text}
        children: [{name: Label, Text: {}}]
)",
                                              root);
    box = holder.Get<Mini_ActiveStyle_Popup>();
    test::Spawn("{name: Eye, Camera: {isMain: true}, position: [0, 0, -10]}");
    box->onPointerEnter.Add([this](glm::vec2) { heard.push_back("enter"); });
    box->onPointerExit.Add([this] { heard.push_back("exit"); });
    engine.Step();
  }

  Mini_ActiveStyle_Popup* box = nullptr;
};

TEST_F(PopupRow, FillsItsHoverListFromTheFirstSubRow) {
  // Three records make three clones; the single record after them reuses one and hides the other
  // two.
  box->Show_Popup({{.count = 3}, {.count = 4}, {.count = 5}});
  box->Show_Popup({{.count = 8}});
  std::vector<std::string> shown;
  for (const engine::SceneObject& entry : box->object().Find("Hover")->children())
    if (entry.activeSelf()) shown.push_back(entry.Find("Label")->Get<engine::ui::Text>()->text());
  EXPECT_THAT(shown, ElementsAre("8")) << "the clones are reused, and those beyond the list hidden";
  // The hidden template and its three clones.
  EXPECT_EQ(box->object().Find("Hover")->childCount(), 4);

  // Removes a pooled sub-row behind the box's back; the step lets the removal take effect before
  // the list is filled again.
  box->pool_.front()->object().Destroy();
  engine.Step();
  box->Show_Popup({{.count = 6}, {.count = 7}});
  shown.clear();
  for (const engine::SceneObject& entry : box->object().Find("Hover")->children())
    if (entry.activeSelf()) shown.push_back(entry.Find("Label")->Get<engine::ui::Text>()->text());
  // The order is left open, since a sub-row made anew need not stand where the destroyed one
  // stood.
  EXPECT_THAT(shown, UnorderedElementsAre("6", "7")) << "a sub-row the scene destroyed is made again";
}

TEST_F(PopupRow, ReportsAnExitOnlyAfterAnEnter) {
  box->OnPointerExit({});
  EXPECT_TRUE(heard.empty()) << "no exit without an enter";
  // Pressing at the centre of the box is what brings the enter. Whatever the lift does, one enter
  // may lead to one exit only, so the list must hold exactly two entries.
  finger.Press(test::CenterOf(box->object()));
  finger.Lift();
  box->OnPointerExit({});
  EXPECT_THAT(heard, ElementsAre("enter", "exit"));
}

}  // namespace
}  // namespace Kestrova
