/*
 * Drives simulated fingers and key input through the UI and checks which objects are told what,
 * and in which order. Small test components write each event they receive to one global journal,
 * which a test takes as a single string and compares. Since taking empties the journal, each
 * expectation covers just what happened since the one before. The later tests go on to the ready
 * controls: buttons, toggles, input fields and scroll views, whose state is checked directly or
 * through their callbacks.
 */
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/support/ui/UiTest.h"

namespace engine::ui {
namespace {

using test::IsNear;
using test::UiTest;

struct Journal {
  std::vector<std::string> lines;
};

// Writes a line such as "A down". Callbacks of toggles and input fields use it as well, with their
// value as the event.
void Record(const Object& source, std::string_view event) {
  Global<Journal>().lines.push_back(fmt::format("{} {}", source.name(), event));
}

// Swaps in an empty list while joining the old one, so the next call starts afresh. With nothing
// recorded the result is an empty string, which one test uses to tell that a tap was blocked.
std::string TakeJournal() { return Join(std::exchange(Global<Journal>().lines, {}), ", "); }

struct Pressable : Behaviour, PressHandler, ClickHandler {
  void OnPointerDown(const Pointer&) override { Record(*this, "down"); }
  void OnPointerUp(const Pointer&) override { Record(*this, "up"); }
  void OnPointerClick(const Pointer&) override { Record(*this, "click"); }
};

struct Draggable : Behaviour, DragHandler {
  void OnBeginDrag(const Pointer&) override { Record(*this, "begin"); }
  void OnDrag(const Pointer&) override { Record(*this, "drag"); }
  void OnEndDrag(const Pointer&) override { Record(*this, "end"); }
};

struct Hoverable : Behaviour, HoverHandler {
  void OnPointerEnter(const Pointer&) override { Record(*this, "enter"); }
  void OnPointerExit(const Pointer&) override { Record(*this, "exit"); }
};

class Events : public UiTest {
 protected:
  // The scene text names these components, so their types have to be known before the first Show
  // of a test.
  Events() { engine.types().Add<Pressable, Draggable, Hoverable>(); }
};

TEST_F(Events, OnlyAFingerThatSlidesOffTakesItsClickBackButTheReleaseAlwaysArrives) {
  Show(R"(
- {name: A, rect: {size: 100}, Image: {}, Pressable: {}, Hoverable: {}, children: [{rect: {size: 20}, Image: {}}]})");
  // The finger goes from A itself onto its child at 190 to 210. The child handles nothing, so A
  // keeps both hover and press, and no exit is recorded in between.
  finger.Press({160, 200});
  finger.MoveTo({200, 200});
  finger.Lift();
  EXPECT_EQ(TakeJournal(), "A enter, A down, A up, A click, A exit");

  finger.Press({200, 200});
  finger.MoveTo({10, 10});
  finger.Lift();
  // The exit comes before the release here, and the click is missing.
  EXPECT_EQ(TakeJournal(), "A enter, A down, A exit, A up");

  // What moves from under a finger that stays put, as a window that pops up does, still takes the tap.
  finger.Press({200, 200});
  // A now spans 300 to 400 in x and has left the finger behind. The step lets the exit be noticed
  // before the finger lifts.
  At<ui::RectTransform>("A").set_anchoredPosition({150, 0});
  engine.Step();
  finger.MoveTo({202, 200});
  finger.Lift();
  EXPECT_EQ(TakeJournal(), "A enter, A down, A exit, A up, A click");

  // But what comes over it takes the tap away, as a menu that opens at that moment does.
  Show("\n- {name: A, Image: {}, Pressable: {}}\n- {name: Cover, active: false, Image: {}}");
  // Neither of the scenes from here on has a Hoverable, so the journal holds no enter or exit.
  finger.Press({200, 200});
  At("Cover").SetActive(true);
  engine.Step();
  finger.Lift();
  EXPECT_EQ(TakeJournal(), "A down, A up");

  // And so does another button that comes under the finger, as the next cell of a list that glides on does.
  Show(R"(
- {name: A, rect: {size: 100}, Image: {}, Pressable: {}}
- {name: B, rect: {size: 100, position: [0, -100]}, Image: {}, Pressable: {}})");
  finger.Press({200, 200});
  // A rises to 250 and above while B takes its place at 150 to 250. B must stay silent too,
  // because the press didn't begin on it.
  At<ui::RectTransform>("A").set_anchoredPosition({0, 100});
  At<ui::RectTransform>("B").set_anchoredPosition({0, 0});
  engine.Step();
  finger.Lift();
  EXPECT_EQ(TakeJournal(), "A down, A up");
}

TEST_F(Events, ADragTakesThePressFromAChildAndEachFingerKeepsItsOwn) {
  Show(R"(
- {name: List, Image: {}, Draggable: {}, children: [{name: Row, rect: {size: 100}, Image: {}, Pressable: {}}]}
- {name: Jump, rect: {anchor: TopLeft, size: 50}, Image: {}, Pressable: {}})");
  finger.Press({200, 200});
  // Two units are too few to count as a drag, so the row keeps its press.
  finger.MoveBy({2, 0});
  EXPECT_EQ(TakeJournal(), "Row down");

  // Now 22 units from where it went down, the finger starts a drag. The row gets its release
  // without a click before the list begins.
  finger.MoveBy({20, 0});
  // A second finger with its own id taps while the first is still dragging. Its events fall
  // between the two drags of the list and disturb neither.
  test::Finger(engine, 7).Tap(At("Jump"));
  finger.MoveBy({5, 0});
  finger.Lift();
  EXPECT_EQ(TakeJournal(), "Row up, List begin, List drag, Jump down, Jump up, Jump click, List drag, List end");
}

TEST_F(Events, OnlyWhatIsOnTopAndOpenToPointersIsHit) {
  // The cover has no handler of its own, so a blocked tap leaves the journal empty and one that
  // passes through reaches A. In the last case the child would cover the centre, but the mask
  // leaves only 195 to 205 by 390 to 400 of it: what is clipped away can't be hit.
  const struct {
    std::string cover;
    bool blocks;
  } cases[] = {
      {"Image: {}", true},
      {"Image: {raycastTarget: false}", false},
      {"Image: {}, active: false", false},
      {"Image: {}, rect: Stretch, scale: 0", false},
      {"CanvasGroup: {blocksRaycasts: false}, children: [{Image: {}}]", false},
      {"rect: {anchor: Top, size: 10}, Mask: {}, children: [{rect: {size: 900}, Image: {}}]", false},
  };
  for (const auto& c : cases) {
    Show("\n- {name: A, Image: {}, Pressable: {}}\n- {name: Cover, " + c.cover + "}");
    finger.Tap({200, 200});
    EXPECT_EQ(TakeJournal().empty(), c.blocks) << c.cover;
  }
}

TEST_F(Events, TheCanvasOfTheHighestOrderIsHitFirst) {
  // Popup is listed first, so by sibling order Menu would be on top; the order of 5 has to
  // outweigh that. root isn't set because the test never calls At.
  test::EnterScene(R"(
- {name: Popup, template: ui/canvas, $order: 5, Image: {}, Pressable: {}}
- {name: Menu, template: ui/canvas, Image: {}, Pressable: {}})");
  finger.Tap({200, 200});
  EXPECT_EQ(TakeJournal(), "Popup down, Popup up, Popup click");
}

TEST_F(Events, AnObjectMayGoAwayUnderTheFinger) {
  Show("\n- {name: A, Image: {}, Pressable: {}, Draggable: {}, Hoverable: {}}");
  finger.Press({200, 200});
  At("A").Destroy();
  engine.Step();
  // Far enough to begin a drag if the object were still there. Neither that, nor a release, nor an
  // exit may reach it.
  finger.MoveBy({50, 0});
  finger.Lift();
  EXPECT_EQ(TakeJournal(), "A enter, A down");
}

TEST_F(Events, AButtonAnswersWhilePausedUnlessItIsLocked) {
  Show("\n- {name: Group, CanvasGroup: {}, children: [{name: Buy, template: ui/button}]}");
  // With time stopped, the squeeze has to run on unscaled time, or it would never return to 1
  // below.
  Time::set_scale(0);
  auto& button = At<Button>("Group/Buy");
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });

  finger.Press({200, 200});
  EXPECT_LT(button.squeeze(), 1);
  finger.Lift();
  engine.StepSeconds(0.5f);
  EXPECT_EQ(button.squeeze(), 1);
  EventSystem::Submit(button.object());
  // One click came from the finger and one from Submit, which needs no pointer.
  EXPECT_EQ(clicks, 2);

  At<CanvasGroup>("Group").interactable = false;
  finger.Tap(button.object());
  // The group is unlocked again so that the next tap tests the button's own lock alone.
  At<CanvasGroup>("Group").interactable = true;
  button.set_interactable(false);
  finger.Tap(button.object());
  EXPECT_EQ(clicks, 2);
}

TEST_F(Events, AGroupSwitchesTheOldToggleOffFirstEvenWhileInactive) {
  Show(R"(
- {name: Group, active: false, ToggleGroup: {}}
- {name: A, template: ui/tab, $isOn: true, rect: {anchor: Top}, Toggle: {group: Group}}
- {name: B, template: ui/tab, rect: {anchor: Bottom}, Toggle: {group: Group}})");
  for (Toggle* toggle : root->GetAllInChildren<Toggle>()) {
    // The pointer is captured by value because the loop variable changes with each pass and is
    // gone when the callback runs.
    toggle->onValueChanged.Add([toggle](bool isOn) { Record(*toggle, isOn ? "on" : "off"); });
  }
  finger.Tap(At("B"));
  // The second tap on B changes nothing: the last toggle that is on can't be switched off unless
  // the group allows it.
  finger.Tap(At("B"));
  EXPECT_EQ(TakeJournal(), "A off, B on");
  EXPECT_TRUE(At("B/On").activeSelf());

  // Switching A on silently must still switch B off, and just as silently: the next journal holds
  // only the tap on A.
  At<Toggle>("A").SetIsOnWithoutNotify(true);
  EXPECT_FALSE(At("B/On").activeSelf());
  At<ToggleGroup>("Group").allowSwitchOff = true;
  finger.Tap(At("A"));
  EXPECT_EQ(TakeJournal(), "A off");
}

TEST_F(Events, AFieldTakesWholeCharactersUpToItsLimitUntilAPressElsewhere) {
  Show("\n- {name: Name, template: ui/input-field, InputField: {characterLimit: 3}}");
  auto& field = At<InputField>("Name");
  // The final text is recorded as the event, so ending the edit with "a金" gives "Name a金".
  field.onEndEdit.Add([&](std::string text) { Record(field, text); });
  auto& input = Get<Input>();
  finger.Tap(At("Name"));
  EXPECT_TRUE(input.wantsText);

  // The limit of 3 counts characters, not bytes: "a金币" is kept and "b" dropped, though 金 alone
  // takes three bytes in UTF-8. Backspace then removes 币 as a whole.
  input.FeedText("a金币b");
  engine.Step();
  input.FeedKey(Key::Backspace, true);
  engine.Step();
  // Pressing outside the field ends the edit, so the "x" that follows must not arrive.
  finger.Tap({5, 5});
  input.FeedText("x");
  engine.Step();
  EXPECT_EQ(TakeJournal(), "Name a金");
  EXPECT_EQ(At<Text>("Name/Label").text(), "a金");
  EXPECT_FALSE(input.wantsText);
}

class Scrolling : public UiTest {
 protected:
  Scrolling() {
    // The row is 2400 high in a view of 400, which leaves 2000 to scroll. The padding is set to 0
    // to keep that number exact.
    Show(R"(
- name: List
  template: ui/list
  /Content: {VerticalLayout: {padding: 0}, children: [{name: Row, rect: {size: 2400}}]})");
  }

  ScrollView& view() { return At<ScrollView>("List"); }
  // Grows from 0 at the top of the list to 2000 at its end, while the normalized position falls
  // from 1 to 0.
  float scrolled() { return view().content->anchoredPosition().y; }
};

TEST_F(Scrolling, ContentFollowsTheFingerThenCoastsToRest) {
  EXPECT_THAT(view().normalizedPosition(), IsNear(0, 1));
  finger.Press({200, 100});
  // Gets the drag going. This stretch doesn't move the content, so the next 100 units are the
  // whole offset expected below, and the 30 sideways are ignored.
  finger.MoveBy({0, 10});
  finger.MoveBy({30, 100}, 10);
  EXPECT_THAT(view().content->anchoredPosition(), IsNear(0, 100));

  finger.Lift();
  engine.StepSeconds(4);
  // A speed v that shrinks by a factor r each second covers v / -ln(r) in total. With 500 at
  // release and a rate of 0.1, say, that would be about 217 beyond the 100 already scrolled. The
  // tolerance leaves room for whole frames and for the end of the glide.
  EXPECT_NEAR(scrolled(), 100 + 500 / -std::log(view().decelerationRate), 15);
  // Pure decay would never reach zero, so an exact zero means that a slow glide is stopped
  // outright.
  EXPECT_EQ(view().velocity, glm::vec2());
}

TEST_F(Scrolling, ATouchStopsAFling) {
  view().velocity = {0, 500};
  finger.Press({200, 200});
  engine.Step(5);
  EXPECT_EQ(scrolled(), 0);
}

TEST_F(Scrolling, APullBeyondTheEndIsResistedAndSpringsBack) {
  finger.Press({200, 390});
  finger.MoveBy({0, -300}, 10);
  // Without resistance the content would follow the finger all the way to -300.
  EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
  finger.Lift();
  engine.StepSeconds(1.5f);
  EXPECT_NEAR(scrolled(), 0, 0.5f);
}

TEST_F(Scrolling, CodeMayHoldThePositionBeyondTheEnds) {
  for (int frame = 0; frame < 3; ++frame) {
    // Set anew before each frame, since the view would otherwise spring back. One tenth beyond the
    // end is 2000 * 1.1 = 2200, and the step must leave it there.
    view().set_normalizedPosition({0, -0.1f});
    engine.Step();
    EXPECT_NEAR(scrolled(), 2200, 0.1f);
  }
}

}  // namespace
}  // namespace engine::ui
