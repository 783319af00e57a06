/*
 * Turns the parameters of a message into events and bar updates. UpdateAttribute splits the
 * parameter table between UpdateHP and UpdateRage, which raise the maximum's event before the
 * current value's and then pass both numbers to Show. Show draws through the current
 * AttributeManager; without one the events still fire, but no bar appears.
 */
#include "presentation/events/AttributeEventReceiver.h"

#include "combat/components/EffectTarget.h"
#include "engine/core/Type.h"

namespace Kestrova {

void AttributeEventReceiver::Describe(engine::Type<AttributeEventReceiver>& type) {
  type.Field("_space", &AttributeEventReceiver::_space)
      .Field("_styleIndex", &AttributeEventReceiver::_styleIndex)
      .Method("UpdateAttribute", &AttributeEventReceiver::UpdateAttribute)
      .Method("Die", &AttributeEventReceiver::Die)
      .AfterLoad([](const AttributeEventReceiver& receiver) {
        if (receiver._styleIndex < 0) throw engine::Error("_styleIndex cannot be negative");
      });
}

void AttributeEventReceiver::UpdateAttribute(engine::Handle<Parameters> parameters) {
  using enum EffectAttributeID;
  UpdateHP(parameters->TryGet(HPMax), parameters->TryGet(HP));
  UpdateRage(parameters->TryGet(RageMax), parameters->TryGet(Rage).value_or(0));
}

void AttributeEventReceiver::UpdateHP(std::optional<int> max, std::optional<int> hp) {
  if (!max && !hp) return;
  if (max) {
    onHPMaxChanged.Invoke(*max);
    hpMax_ = *max;
  }
  const int shown = hp.value_or(hpMax_);
  // With no maximum known yet, the first hit points stand in for it: 30 gives 30 of 30, and a
  // later 12 gives 12 of 30.
  if (hpMax_ == 0) hpMax_ = shown;
  onHPChanged.Invoke(shown);
  Show(AttributeStyle::kHP, shown, hpMax_);
}

void AttributeEventReceiver::UpdateRage(std::optional<int> max, int change) {
  if (!max && change == 0) return;
  if (max) {
    onRageMaxChanged.Invoke(*max);
    rageMax_ = *max;
  }
  // The message carries a difference, so 20 and then -5 leave 15; a new maximum alone adds 0 and
  // still redraws.
  rage_ += change;
  onRageChanged.Invoke(rage_);
  Show(AttributeStyle::kRage, rage_, rageMax_);
}

void AttributeEventReceiver::Show(int attributeIndex, int value, int max) {
  if (auto* manager = AttributeManager::instance().get()) {
    manager->Set(_space, &object(), _styleIndex, attributeIndex, value, max);
  }
}

void AttributeEventReceiver::OnDisable() {
  // The object is pooled, and its next entity's rage arrives as changes from nothing.
  rage_ = 0;
  if (auto* manager = AttributeManager::instance().get()) manager->Unset(&object());
}

}  // namespace Kestrova
