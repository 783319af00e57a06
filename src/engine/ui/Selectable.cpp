/*
 * Times a press by two values, whether the control is held and when that last changed, and works
 * out the look from them on demand, so nothing has to be updated each frame. The pointer handlers
 * and the disabling write this state. `depth` turns it into one number, from which `tint` and
 * `squeeze` derive the colour and the scale.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {
namespace {

constexpr float kSinkSeconds = 0.05f;
constexpr float kSpringSeconds = 0.28f;

}  // namespace

void Selectable::Describe(Type<Selectable>& type) {
  type.Field("interactable", &Selectable::interactable_)
      .Field("pressedScale", &Selectable::pressedScale_)
      .Field("pressedColor", &Selectable::pressedColor_)
      .Field("disabledColor", &Selectable::disabledColor_)
      .Method("interactable", &Selectable::set_interactable);
}

bool Selectable::isUsable() const {
  const auto locks = [](const CanvasGroup* group) { return group->enabled() && !group->interactable; };
  return isActiveAndEnabled() && interactable_ && std::ranges::none_of(object().GetAllInParents<CanvasGroup>(), locks);
}

// The swing takes the depth below 0, so it is clamped here to keep the colour between white and
// the pressed one. The scale is not clamped and overshoots 1.
Color Selectable::tint() const { return interactable_ ? Mix(kWhite, pressedColor_, Clamp01(depth())) : disabledColor_; }

float Selectable::squeeze() const { return 1 + (pressedScale_ - 1) * depth(); }

void Selectable::OnPointerDown(const Pointer&) {
  if (!isUsable()) return;
  isPressed_ = true;
  changeTime_ = Time::realNow();
  Get<EventSystem>().set_selected(&object());
}

void Selectable::OnPointerUp(const Pointer&) {
  // A release without a press before it, as on a locked control, must not start the spring.
  if (std::exchange(isPressed_, false)) changeTime_ = Time::realNow();
}

void Selectable::OnDisable() {
  isPressed_ = false;
  // Endless time since the change makes the depth 0 at once, so a control that is enabled again
  // does not finish an old swing.
  changeTime_ = -kInfinity;
}

float Selectable::depth() const {
  const auto elapsed = float(Time::realNow() - changeTime_);
  // Starts half sunk, so that even a short tap shows: 0.5 at once, 0.75 after 0.025 s and 1 from
  // 0.05 s on.
  if (isPressed_) return Clamp01(0.5f + 0.5f * elapsed / kSinkSeconds);
  const float progress = elapsed / kSpringSeconds;
  // Falls from 1 through 0 at a third of the time, swings to the other side and comes to rest at 0
  // after 0.28 s.
  return progress < 1 ? (1 - progress) * std::cos(1.5f * kPi * progress) : 0;
}

}  // namespace engine::ui
