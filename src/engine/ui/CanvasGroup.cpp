/*
 * Registers three values both as fields and as methods of the same names, so that a method call
 * sets what the field holds.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Type.h"

namespace engine::ui {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Method("alpha", &CanvasGroup::set_alpha)
      .Method("interactable", &CanvasGroup::set_interactable)
      .Method("blocksRaycasts", &CanvasGroup::set_blocksRaycasts);
}

}  // namespace engine::ui
