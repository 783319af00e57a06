#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace Kestrova {

/// The on-screen stick. It appears under the first finger that goes down in its rectangle, and gives only a direction.
class Joystick final : public ui::Widget, public ui::PressHandler, public ui::DragHandler, public ui::HoverHandler {
 public:
  static void Describe(engine::Type<Joystick>& type);

  /// Of length 1 while a stick is held off its centre, and otherwise zero. All sticks share it.
  static glm::vec2 axis() { return engine::Global<Axis>().value; }
  static void set_axis(glm::vec2 axis) { engine::Global<Axis>().value = axis; }

  /// How far the knob may leave the centre.
  float radius = 100;
  /// The base, which is optional, and the knob. Both are anchored at the stick's pivot.
  engine::Handle<ui::RectTransform> _circle;
  engine::Handle<ui::RectTransform> _point;

 private:
  struct Axis {
    glm::vec2 value;
  };

  static constexpr int kNoPointer = -1;

  void OnStart() override;
  void OnDisable() override;
  void OnPointerDown(const ui::Pointer& pointer) override;
  void OnDrag(const ui::Pointer& pointer) override;
  void OnPointerUp(const ui::Pointer& pointer) override;
  void OnPointerEnter(const ui::Pointer&) override {}
  void OnPointerExit(const ui::Pointer& pointer) override { OnPointerUp(pointer); }

  std::optional<glm::vec2> LocalPoint(const ui::Pointer& pointer) const;
  void CenterAt(glm::vec2 point);
  void Release();

  glm::vec2 origin_;
  int pointerID_ = kNoPointer;
};

}  // namespace Kestrova
