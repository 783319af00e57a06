/*
 * Drives scroll lists with a simulated finger and with their own calls, and checks which cell
 * comes to rest, which one is selected and what the arrows and dots do. In the Pager tests, Open
 * builds the list, lets it settle and only then listens, so events of the first layout are not
 * recorded. Selection can run ahead of movement, so a test either looks at once or settles first,
 * depending on which of the two it is about. The last two tests call the index and step arithmetic
 * directly, without a scene.
 */
#include "engine/ui/Toggle.h"
#include "framework/ui/scroll/IScrollRectSubmitHandler.h"
#include "framework/ui/scroll/ScrollRectComponentEx.h"
#include "tests/framework/ui/ControlTest.h"

namespace Nerq {
namespace {

struct Cell : engine::Behaviour, IScrollRectSubmitHandler {
  void OnSubmit() override { ++submits; }
  void OnScrollRectDrag(float value) override { closeness = value; }

  int submits = 0;
  // -1 lies outside the 0 to 1 that the tests expect to be reported, so it marks a cell that has
  // not been told anything.
  float closeness = -1;
};

/// Five cells of 100 in the middle of the screen.
class Pager : public ControlTest {
 protected:
  // The type has to be registered before AddCell names it in its content.
  Pager() { engine.types().Add<Cell>(); }

  // The width goes to the template only; the cells stay 100 wide, so 300 leaves room for three of
  // them.
  void Open(int viewportWidth = 100) {
    Show(fmt::format("- {{name: List, template: ui/pager, $cellWidth: {}, rect: {{size: 400}}}}", viewportWidth));
    for (int i = 0; i < 5; ++i) AddCell();
    Settle();
    Listen(list().onPreviousChanged, "previous");
    Listen(list().onNextChanged, "next");
    for (int i = 0; i < 5; ++i) Listen(list().Get(i)->onSelected, fmt::format("dot {}", i));
  }

  void AddCell() { test::Spawn("{rect: {size: 100}, Cell: {}}", &content()); }
  void Settle() { engine.StepSeconds(2); }

  /// The finger stays down.
  void DragBy(float distance) {
    finger.Press({200, 350});
    // The first 10 units only begin the drag and do not scroll: after DragBy(-25) the content has
    // moved by 25, not 35.
    finger.MoveBy({std::copysign(10, distance), 0});
    finger.MoveBy({distance, 0}, 5);
  }

  // Settles by itself, then checks that position, index, selection, dot and arrows all agree on
  // one cell. It leaves the recorded events alone, so Heard can still be checked afterwards.
  void ExpectRestOn(int index) {
    Settle();
    EXPECT_NEAR(test::CenterOf(cell(index).object()).x, 200, 0.1f);
    EXPECT_EQ(list().index(), glm::ivec2(index, 0));
    EXPECT_EQ(list().selectedIndex(), glm::ivec2(index, 0));
    EXPECT_TRUE(list().Get(index)->object().Get<ui::Toggle>()->isOn());
    EXPECT_EQ(At("List/Previous").activeSelf(), index > 0);
    EXPECT_EQ(At("List/Next").activeSelf(), index < content().childCount() - 1);
  }

  ScrollRectComponentEx& list() { return At<ScrollRectComponentEx>("List"); }
  engine::SceneObject& content() { return At("List/Viewport/Content"); }
  Cell& cell(int index) { return *content().child(index).Get<Cell>(); }
};

TEST_F(Pager, EveryCellRestsInTheMiddleOfAWideViewport) {
  Open(300);
  // Both ends are included because there the content must leave its edge inside the viewport: cell
  // 0 has its middle 50 from the content's start, the viewport has its own at 150, so 100 units
  // stay bare.
  for (const int index : {2, 4, 0, 1}) {
    list().MoveTo(index);
    ExpectRestOn(index);
  }
}

TEST_F(Pager, ACellThatRestsBeyondTheEndDoesNotJumpWhenCaught) {
  Open(300);
  list().MoveTo(0);
  Settle();
  // Cell 0 rests 100 units further in than the content's edge would allow. Catching it must not
  // pull the content back to that edge, so the cell may move by no more than the drag itself.
  DragBy(-1);
  EXPECT_NEAR(test::CenterOf(cell(0).object()).x, 200, 1);
}

TEST_F(Pager, ArrowsAndDotsSelectAtOnceAndCellsOnTheWaySelectNothing) {
  Open();
  ExpectRestOn(0);
  finger.Tap(At("List/Next"));
  // Checked before any settling, as the events must come with the tap and not with the arrival.
  EXPECT_THAT(Heard(), ElementsAre("dot 1", "previous true"));
  ExpectRestOn(1);

  finger.Tap(list().Get(4)->object());
  EXPECT_EQ(list().selectedIndex().x, 4);
  // The selection is already on 4 while the content is still on its way past the cells between.
  EXPECT_LT(list().index().x, 4);
  ExpectRestOn(4);
  EXPECT_THAT(Heard(), ElementsAre("dot 4", "next false"));
  EXPECT_EQ(cell(4).submits, 1);

  list().MoveTo(4);
  EXPECT_THAT(Heard(), IsEmpty());
  // This callback asks for another move in the middle of SetTo(2). The list must still end on 2,
  // with no event from dot 0.
  list().Get(2)->onSelected.Add([&] { list().MoveTo(0); });
  list().SetTo(2);
  ExpectRestOn(2);
  EXPECT_THAT(Heard(), ElementsAre("dot 2", "next true"));
}

TEST_F(Pager, ADragTellsTheCellsAroundItAndEndsOnTheNearest) {
  Open();
  list().MoveTo(2);
  Settle();
  Heard();
  DragBy(-25);
  // Cleared after the drag, so that the next frame alone decides who is told. Cell 2 is 25 of 100
  // units off the middle, giving 0.75, and cell 3 is 75 off, giving 0.25; cell 1 is too far away
  // and keeps its -1.
  cell(1).closeness = -1;
  engine.Step();
  EXPECT_NEAR(cell(2).closeness, 0.75f, 0.01f);
  EXPECT_NEAR(cell(3).closeness, 0.25f, 0.01f);
  EXPECT_EQ(cell(1).closeness, -1);
  EXPECT_EQ(cell(3).submits, 0);

  // 25 + 45 = 70 units is past the halfway point, so cell 3 is submitted while the finger is still
  // down.
  finger.MoveBy({-45, 0}, 5);
  EXPECT_EQ(cell(3).submits, 1);
  finger.Lift();
  ExpectRestOn(3);
  EXPECT_THAT(Heard(), ElementsAre("dot 3"));
  EXPECT_NEAR(cell(3).closeness, 1, 0.001f);
}

TEST_F(Pager, TheSelectionFollowsAgainAfterAMoveThatNeverArrives) {
  Open();
  // There is no cell before the first, so this move goes nowhere; the drag that follows must still
  // change the selection.
  list().Previous();
  ExpectRestOn(0);
  DragBy(-100);
  finger.Lift();
  ExpectRestOn(1);

  list().MoveTo(4);
  DragBy(5);
  finger.Lift();
  Settle();
  // Makes sure that the drag really stopped the move short of cell 4, as the check below would
  // otherwise prove nothing.
  ASSERT_LT(list().index().x, 4);
  ExpectRestOn(list().index().x);
}

TEST_F(Pager, AnEarlierArrivalDoesNotCancelAMoveToANewOrClampedCell) {
  Open();
  list().MoveTo(1);
  ExpectRestOn(1);
  list().MoveTo(99);
  ExpectRestOn(4);
  list().Next();
  ExpectRestOn(4);

  // With ten cells, cell 4 is no longer at the end, so the list's relative position has a new
  // meaning when the move to 0 begins.
  for (int i = 0; i < 5; ++i) AddCell();
  list().MoveTo(0);
  ExpectRestOn(0);
}

TEST_F(Pager, ALoneCellShowsNoArrowsWhateverItIsAskedToDo) {
  Open();
  // The indices are those from before the loop, which counts on a destroyed child keeping its
  // place until a later frame.
  for (int i = 1; i < 5; ++i) content().child(i).Destroy();
  Settle();
  for (const auto move : {&ScrollRectComponentEx::Next, &ScrollRectComponentEx::Previous}) {
    (list().*move)();
    ExpectRestOn(0);
  }
}

TEST_F(Pager, ANewCellDoesNotBringBackTheCellThatADragLeft) {
  Open();
  list().MoveTo(3);
  Settle();
  DragBy(300);
  finger.Lift();
  Settle();
  // A cell added now must not make the list return to cell 3, the target of the last MoveTo.
  AddCell();
  ExpectRestOn(0);
}

TEST_F(Pager, AListHiddenDuringADragSnapsAgainWhenShown) {
  Open();
  DragBy(-80);
  At("List").SetActive(false);
  // The finger lifts while the list is inactive, so showing the list again has to start the snap.
  finger.Lift();
  At("List").SetActive(true);
  ExpectRestOn(1);
}

TEST_F(Pager, DotsComeAndGoWithTheirCells) {
  Open();
  const engine::Handle second = list().Get(1), third = list().Get(2);
  content().child(1).SetActive(false);
  engine.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(list().Get(1), third.get());
  EXPECT_EQ(third->index, 1);
  // One child stays in Dots even when there are no cells, so the dot with index 1 is sibling 2.
  EXPECT_EQ(third->object().siblingIndex(), 2);
  EXPECT_EQ(list().Get(4), nullptr);

  for (engine::SceneObject& child : content().children()) child.Destroy();
  Settle();
  EXPECT_EQ(At("List/Dots").childCount(), 1);
  EXPECT_FALSE(At("List/Previous").activeSelf() || At("List/Next").activeSelf());
}

TEST_F(Pager, AVerticalListCountsFromTheBottom) {
  Show(R"(- name: List
  template: ui/list
  ScrollRectComponentEx: {}
  /Content:
    VerticalLayout: {spacing: 0, padding: 0, reverse: true}
    children: [{name: A, rect: {size: 400}}, {name: B, rect: {size: 400}}, {name: C, rect: {size: 400}}])");
  // A vertical list counts in y. It starts on number 2, and A, the first child, is number 0.
  EXPECT_EQ(list().index(), glm::ivec2(0, 2));
  list().MoveTo(0);
  Settle();
  EXPECT_THAT(CenterOf("List/Content/A"), IsNear(200, 200));
}

TEST(ScrollRectUtility, AnIndexStaysWithinTheCellsAndHalvesGoToTheEvenOne) {
  const ScrollRectData empty{.viewportLength = {0, 0}}, five{.contentLength = {500, 0}, .viewportLength = {100, 0}};
  // With no lengths to measure by, the answer is the last of the three cells.
  EXPECT_EQ(empty.GetIndex({0, 0}, {3, 0}, 0.5f), glm::vec2(2, 0));
  EXPECT_EQ(five.GetIndex({-1, 0}, {5, 0}, 0.5f), glm::vec2(0, 0));
  EXPECT_EQ(five.GetIndex({9, 0}, {5, 0}, 0.5f), glm::vec2(4, 0));
  // Rounding halves upwards would make 2.5 a 3.
  EXPECT_EQ(ScrollRectUtility::Round({2.5f, 3.5f}), glm::ivec2(2, 4));
}

TEST(ScrollRectUtility, UnequalCellsWithoutATargetJumpToTheEndOfThePresentOne) {
  const glm::vec2 cells[] = {{100, 50}, {300, 50}, {200, 50}};
  ScrollRectUtility::Data data{.instance = {.contentLength = {600, 50}, .viewportLength = {100, 50}}};
  // The first cell ends at 100, and 600 - 100 = 500 units can be scrolled, so the position becomes
  // 100 / 500 = 0.2, where cell 1 starts. The result's version is one more than the 7 passed in.
  ASSERT_TRUE(ScrollRectUtility::Step(data, 7, 0.02f, 0.5f, cells, 3));
  EXPECT_THAT(data.node.normalizedPosition, IsNear(0.2f, 0));
  EXPECT_THAT(data.result.index, IsNear(1, 0));
  EXPECT_EQ(data.result.version, 8);
}

}  // namespace
}  // namespace Nerq
