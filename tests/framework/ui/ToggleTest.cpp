/*
 * Loads scenes with toggles, toggle groups, a switch, a counter and a springy button, taps or
 * holds them, and checks their states and the order of their events. Listeners are attached after
 * Show, so what happens during loading is seen only through the final states and through lamps,
 * objects that a toggle's own onValueChanged turns on. The group tests depend on which objects are
 * inactive, since an inactive toggle must still take part in its group.
 */
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/Counter.h"
#include "framework/ui/SpringyButton.h"
#include "framework/ui/Switch.h"
#include "framework/ui/ToggleEx.h"
#include "tests/framework/ui/ControlTest.h"

namespace Nerq {
namespace {

/// Switches the toggle on its first child on, while the scene is still waking.
struct EarlyBird : engine::Behaviour {
  void OnCreate() override { object().child(0).Get<ToggleEx>()->set_isOn(true); }
};

using Toggles = ControlTest;

TEST_F(Toggles, ALoadedStateHoldsOnlyForTogglesThatAreStillInactive) {
  // Both lamps start inactive, so a lit one proves that its toggle raised its event during
  // loading. The lone toggle does so; the group member keeps its state without telling anyone, and
  // the active toggle loses its loaded state.
  Show(R"(- {name: Group, ToggleGroup: {}}
- {name: Awake, ToggleEx: {isOn: true}}
- {name: Alone, active: false, ToggleEx: {isOn: true, onValueChanged: AloneLamp.SetActive}}
- {name: Member, active: false, ToggleEx: {isOn: true, group: Group, onValueChanged: MemberLamp.SetActive}}
- {name: AloneLamp, active: false}
- {name: MemberLamp, active: false})");
  EXPECT_FALSE(At<ToggleEx>("Awake").isOn());
  EXPECT_TRUE(At<ToggleEx>("Alone").isOn() && At("AloneLamp").activeSelf());
  EXPECT_TRUE(At<ToggleEx>("Member").isOn() && !At("MemberLamp").activeSelf());
}

TEST_F(Toggles, MembersAndTheirClonesStayInTheGroupWhileInactive) {
  Show(R"(- name: Group
  ToggleGroup: {}
  children:
    - {name: Shown, Image: {}, ToggleEx: {group: parent}}
    - {name: Hidden, active: false, ToggleEx: {isOn: true, group: parent, onValueChanged: Lamp.SetActive}}
- {name: Lamp, active: false})");
  auto& shown = At<ToggleEx>("Group/Shown");
  auto& clone = engine::Clone(At<ToggleEx>("Group/Hidden"), &At("Group"));
  // Its original is already on in the same group, so the copy has to come out off.
  EXPECT_FALSE(clone.isOn());
  Listen(shown.onValueChanged, "shown");
  Listen(clone.onValueChanged, "clone");
  Listen(At<ToggleEx>("Group/Hidden").onValueChanged, "hidden");

  finger.Tap(shown.object());
  // Hidden from here on, yet still a member: switching the clone on must turn it off.
  shown.object().SetActive(false);
  clone.set_isOn(true);
  // In each change, the toggle that goes off is heard before the one that goes on.
  EXPECT_THAT(Heard(), ElementsAre("hidden false", "shown true", "shown false", "clone true"));
  // The last thing that Hidden's callback sent to the lamp was false, so only the clone's copy of
  // that callback can have lit it.
  EXPECT_TRUE(At("Lamp").activeSelf());
}

TEST_F(Toggles, OneThatIsSwitchedOnBeforeItHasJoinedStillTellsItsGroup) {
  engine.types().Add<EarlyBird>();
  // Bird switches New on while New is inactive and Old holds the group. Old must give way all the
  // same.
  Show(R"(- {name: Group, ToggleGroup: {}}
- {name: Old, Toggle: {isOn: true, group: Group}}
- {name: Bird, EarlyBird: {}, children: [{name: New, active: false, ToggleEx: {group: Group}}]})");
  EXPECT_TRUE(At<ToggleEx>("Bird/New").isOn());
  EXPECT_FALSE(At<ui::Toggle>("Old").isOn());
}

class Switches : public ControlTest {
 protected:
  Switches() {
    // The three click targets do not overlap: Item lies 100 units above the switch and Outside at
    // the bottom edge. Item is inside the switch's panel, while Outside is a button that the
    // switch has no claim to.
    Show(R"(- {name: Outside, rect: {anchor: Bottom, size: 50}, Image: {}, Button: {}}
- name: Menu
  rect: {size: 50}
  Image: {}
  Switch: {onGraphic: Panel}
  children: [{name: Panel, children: [{name: Item, rect: {size: 50, position: [0, 100]}, Image: {}, Button: {}}]}])");
    Listen(menu().onValueChanged, "menu");
    Listen(At<ui::Button>("Menu/Panel/Item").onClick, "item");
    Listen(At<ui::Button>("Outside").onClick, "outside");
  }

  Switch& menu() { return At<Switch>("Menu"); }

  // Leaves the finger down, so that the caller decides how the hold ends.
  void HoldAndMoveTo(std::string_view path) {
    finger.Press(CenterOf("Menu"));
    finger.MoveTo(CenterOf(path));
  }
};

TEST_F(Switches, AHeldSwitchClicksOnlyButtonsOfItsPanel) {
  HoldAndMoveTo("Menu/Panel/Item");
  finger.Lift();
  // The item's click comes before the switch goes off.
  EXPECT_THAT(Heard(), ElementsAre("menu true", "item", "menu false"));
  // Letting go over a foreign button or over the switch itself turns it off without clicking
  // anything.
  for (const char* path : {"Outside", "Menu"}) {
    HoldAndMoveTo(path);
    finger.Lift();
    EXPECT_THAT(Heard(), ElementsAre("menu true", "menu false")) << path;
  }

  menu().set_interactable(false);
  finger.Press(CenterOf("Menu"));
  // A press on a switch that is not interactable must not make it the selected object either.
  EXPECT_EQ(engine::Get<ui::EventSystem>().selected(), nullptr);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Switches, ACancelledHoldClicksNothing) {
  HoldAndMoveTo("Menu/Panel/Item");
  // The finger is still over Item when it lifts, so only the cancel keeps the click from
  // happening.
  menu().Cancel();
  finger.Lift();
  EXPECT_THAT(Heard(), ElementsAre("menu true", "menu false"));
}

TEST_F(Switches, AClickedSwitchStaysOnUntilAPressElsewhere) {
  menu().mode = Switch::Mode::DeselectOff;
  finger.Tap(At("Menu"));
  EXPECT_THAT(Heard(), ElementsAre("menu true"));
  finger.Tap(At("Outside"));
  // The press elsewhere turns the switch off first, and the button under the finger still gets its
  // click.
  EXPECT_THAT(Heard(), ElementsAre("menu false", "outside"));
}

TEST_F(Toggles, ACounterIsOnAboveZeroAndIgnoresClicks) {
  Show("- {name: Badge, Image: {}, Counter: {}}");
  auto& counter = At<UI::Counter>("Badge");
  std::string states;
  // The count runs 1, 2, 1, 0, -1, 0, 1, and the counter is on for 1, 2, 1 and the last 1. It has
  // to go below zero: if it stopped at 0, the sixth step would already switch it on. The tap after
  // each change would flip an ordinary toggle.
  for (const char change : std::string_view("++---++")) {
    counter.AddOrSubtract(change == '+');
    finger.Tap(counter.object());
    states += counter.isOn() ? '1' : '0';
  }
  EXPECT_EQ(states, "1110001");
}

TEST_F(Toggles, ASpringyButtonHeedsOnlyASelectableOfItsOwn) {
  // Only a Selectable that is present and not interactable silences the button; having none at all
  // does not.
  const struct {
    const char* selectable;
    bool answers;
  } cases[] = {{"$none", true}, {"{}", true}, {"{interactable: false}", false}};
  for (const auto& c : cases) {
    Show(fmt::format("- {{name: Fire, Image: {{}}, SpringyButton: {{}}, Selectable: {}}}", c.selectable));
    Listen(At<SpringyButton>("Fire").onEnable, "down");
    Listen(At<SpringyButton>("Fire").onDisable, "up");
    finger.Tap(At("Fire"));
    EXPECT_EQ(engine::Join(Heard(), " "), c.answers ? "down up" : "") << c.selectable;
  }
}

}  // namespace
}  // namespace Nerq
