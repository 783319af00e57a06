#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

/// Raises `onClick` when it is clicked or submitted while usable.
class Button : public Selectable, public ClickHandler, public SubmitHandler {
 public:
  static void Describe(Type<Button>& type);

  void OnPointerClick(const Pointer&) override { OnSubmit(); }
  void OnSubmit() override;

  Event<> onClick;
};

}  // namespace engine::ui
