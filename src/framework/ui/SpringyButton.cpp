/*
 * Forwards presses and releases as events, both through one check.
 */
#include "framework/ui/SpringyButton.h"

#include "engine/core/Type.h"

namespace Nerq {

void SpringyButton::Describe(engine::Type<SpringyButton>& type) {
  type.Field("onEnable", &SpringyButton::onEnable).Field("onDisable", &SpringyButton::onDisable);
}

void SpringyButton::Raise(const engine::Event<>& event) const {
  const auto* selectable = object().Get<ui::Selectable>();
  // Without a selectable nothing can forbid the event, so it is raised.
  if (!selectable || selectable->interactable()) event.Invoke();
}

}  // namespace Nerq
