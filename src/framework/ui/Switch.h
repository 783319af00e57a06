#pragma once

#include "engine/ui/Toggle.h"

namespace Nerq {

/// A toggle that switches itself off again, for a panel that is shown only briefly.
class Switch : public ui::Toggle {
 public:
  enum class Mode {
    /// On while it is held. Lifting the finger over a button inside its on-graphic clicks that button.
    Normal,
    /// Flipped by a click, and off as soon as something else is selected.
    DeselectOff,
  };

  static void Describe(engine::Type<Switch>& type);

  /// Lets go of a switch that is being held, without clicking anything.
  void Cancel();

  void OnPointerDown(const ui::Pointer& pointer) override;
  void OnPointerUp(const ui::Pointer& pointer) override;
  void OnPointerClick(const ui::Pointer& pointer) override;
  void OnDeselect() override;

  Mode mode = Mode::Normal;

 private:
  void ClickButtonUnder(const ui::Pointer& pointer) const;

  bool isHeld_ = false;
};

}  // namespace Nerq
