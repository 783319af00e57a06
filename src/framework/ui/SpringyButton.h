#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Nerq {

/// Raises one event on a press and another on its release, unless a selectable on its object is not interactable.
class SpringyButton final : public engine::Behaviour, public ui::PressHandler {
 public:
  static void Describe(engine::Type<SpringyButton>& type);

  void OnPointerDown(const ui::Pointer&) override { Raise(onEnable); }
  void OnPointerUp(const ui::Pointer&) override { Raise(onDisable); }

  engine::Event<> onEnable;
  engine::Event<> onDisable;

 private:
  void Raise(const engine::Event<>& event) const;
};

}  // namespace Nerq
