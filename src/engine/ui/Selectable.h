#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A control that answers a press: all that is drawn on and below it sinks and darkens, then springs back. That only
/// changes how it is drawn, so its transform stays free for animation and its hit area does not shrink.
class Selectable : public Widget, public PressHandler, public DeselectHandler {
 public:
  static void Describe(Type<Selectable>& type);

  /// Its own setting.
  bool interactable() const { return interactable_; }
  void set_interactable(bool interactable) { interactable_ = interactable; }
  /// Enabled, interactable, and not locked by a canvas group.
  bool isUsable() const;

  /// The colour and the scale that it is drawn with now.
  Color tint() const;
  float squeeze() const;

  /// A usable control takes the selection.
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void OnDeselect() override {}

 protected:
  void OnDisable() override;

 private:
  /// 1 while held down; swings about 0 after the release.
  float depth() const;

  bool interactable_ = true;
  float pressedScale_ = 0.93f;
  Color pressedColor_{0.86f, 0.86f, 0.9f};
  Color disabledColor_{0.58f, 0.58f, 0.66f};

  bool isPressed_ = false;
  /// In real time, since controls also work while the game is paused.
  double changeTime_ = -kInfinity;
};

}  // namespace engine::ui
