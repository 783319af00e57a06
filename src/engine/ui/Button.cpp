/*
 * Sends clicks and submits through one check, so neither reaches the listeners while the button is
 * unusable.
 */
#include "engine/ui/Button.h"

#include "engine/core/Type.h"

namespace engine::ui {

void Button::Describe(Type<Button>& type) {
  type.Base<Selectable>().Field("onClick", &Button::onClick).Method("Submit", &Button::OnSubmit);
}

void Button::OnSubmit() {
  if (isUsable()) onClick.Invoke();
}

}  // namespace engine::ui
