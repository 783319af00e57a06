#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

/// Fades, locks or lets pointers through everything on and below its object.
class CanvasGroup final : public Behaviour {
 public:
  static void Describe(Type<CanvasGroup>& type);

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

 private:
  void set_alpha(float value) { alpha = value; }
  void set_interactable(bool value) { interactable = value; }
  void set_blocksRaycasts(bool value) { blocksRaycasts = value; }
};

/// Cuts off what is drawn and hit below its object at its rectangle, as that lies on the screen.
class Mask final : public Widget {};

}  // namespace engine::ui
