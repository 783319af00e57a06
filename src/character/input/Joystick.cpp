/*
 * Turns the drag of a single finger into the axis that all sticks share. A press claims the stick
 * by storing the pointer's id, drags from other pointers are ignored, and lifting, leaving or
 * disabling gives it up again.
 */
#include "character/input/Joystick.h"

#include "engine/core/Type.h"
#include "engine/render/Camera.h"

namespace Kestrova {

void Joystick::Describe(engine::Type<Joystick>& type) {
  type.Field("radius", &Joystick::radius).Field("_circle", &Joystick::_circle).Required("_point", &Joystick::_point);
}

void Joystick::OnStart() { origin_ = _point->anchoredPosition(); }

// The axis is shared, so a stick that nobody holds must not clear what another one has set.
void Joystick::OnDisable() {
  if (pointerID_ != kNoPointer) Release();
}

void Joystick::OnPointerDown(const ui::Pointer& pointer) {
  if (pointerID_ == kNoPointer) {
    const std::optional<glm::vec2> point = LocalPoint(pointer);
    if (!point) return;
    // Has to precede the OnDrag below, which measures from the base: with a base, a fresh press
    // therefore gives a zero axis. Without one the centre stays at origin_.
    CenterAt(*point);
    pointerID_ = pointer.id;
  }
  OnDrag(pointer);
}

void Joystick::OnDrag(const ui::Pointer& pointer) {
  if (pointer.id != pointerID_) return;
  const std::optional<glm::vec2> point = LocalPoint(pointer);
  if (!point) return;
  const glm::vec2 center = _circle ? _circle->anchoredPosition() : origin_;
  _point->set_anchoredPosition(center + engine::ClampLength(*point - center, radius));
  // Uses the unclamped offset, but only its direction. With a radius of 100, an offset of (300,
  // 400) puts the knob at (60, 80) and gives the axis (0.6, 0.8); an offset of (30, 40) gives the
  // same axis.
  set_axis(engine::NormalizeSafe(*point - center));
}

void Joystick::OnPointerUp(const ui::Pointer& pointer) {
  if (pointer.id == pointerID_) Release();
}

std::optional<glm::vec2> Joystick::LocalPoint(const ui::Pointer& pointer) const {
  return rectTransform().ScreenToLocal(pointer.position, pointer.pressHit.camera.get());
}

void Joystick::CenterAt(glm::vec2 point) {
  if (_circle) _circle->set_anchoredPosition(point);
  // The knob may have gone first when the scene ends.
  if (_point) _point->set_anchoredPosition(point);
}

void Joystick::Release() {
  pointerID_ = kNoPointer;
  CenterAt(origin_);
  set_axis({});
}

}  // namespace Kestrova
