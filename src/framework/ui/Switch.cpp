/*
 * Runs a toggle in two modes. In one, a press switches it on, and release, cancelling or
 * deselection switches it off, with a flag marking the time between. In the other, the base toggle
 * handles the click and deselection switches it off.
 */
#include "framework/ui/Switch.h"

#include "engine/core/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/TransformUtility.h"

namespace Nerq {

void Switch::Describe(engine::Type<Switch>& type) {
  type.Base<Toggle>().Field("mode", &Switch::mode).Method("Cancel", &Switch::Cancel);
}

void Switch::Cancel() {
  // The flag is cleared first, so a listener that calls this again finds nothing held.
  if (std::exchange(isHeld_, false)) set_isOn(false);
}

void Switch::OnPointerDown(const ui::Pointer& pointer) {
  if (mode == Mode::DeselectOff) return Toggle::OnPointerDown(pointer);
  if (!interactable()) return;
  set_isOn(true);
  isHeld_ = true;
  Toggle::OnPointerDown(pointer);
  engine::Get<ui::EventSystem>().set_selected(&object());
}

void Switch::OnPointerUp(const ui::Pointer& pointer) {
  Toggle::OnPointerUp(pointer);
  // After Cancel the flag is already down, so the late release clicks nothing.
  if (mode != Mode::Normal || !std::exchange(isHeld_, false)) return;
  ClickButtonUnder(pointer);
  set_isOn(false);
  auto& events = engine::Get<ui::EventSystem>();
  if (events.selected() == pointer.hit.object.get()) events.set_selected(nullptr);
}

void Switch::OnPointerClick(const ui::Pointer& pointer) {
  // In the other mode the release has done the work, and the base's click would flip the switch
  // again.
  if (mode != Mode::DeselectOff) return;
  Toggle::OnPointerClick(pointer);
  engine::Get<ui::EventSystem>().set_selected(&object());
}

void Switch::OnDeselect() {
  Cancel();
  if (mode == Mode::DeselectOff) set_isOn(false);
  Toggle::OnDeselect();
}

void Switch::ClickButtonUnder(const ui::Pointer& pointer) const {
  auto* button = pointer.hit.object ? pointer.hit.object->GetInParents<ui::Button>() : nullptr;
  if (button && onGraphic && TransformUtility::ContainsInParent(&button->object(), onGraphic.get())) {
    button->OnPointerClick(pointer);
  }
}

}  // namespace Nerq
