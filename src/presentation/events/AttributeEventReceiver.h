#pragma once

#include "engine/core/Event.h"
#include "engine/scene/MessageReceiver.h"
#include "presentation/events/AttributeManager.h"
#include "presentation/events/Parameters.h"

namespace Kestrova {

/// Shows its entity's hit points and rage on a bar of the AttributeManager, from the first message until it is
/// disabled.
class AttributeEventReceiver final : public engine::MessageReceiver {
 public:
  static void Describe(engine::Type<AttributeEventReceiver>& type);

  /// Takes the ids of EffectAttributeID. Rage comes as a change; a maximum without hit points shows a full bar.
  void UpdateAttribute(engine::Handle<Parameters> parameters);

  /// Empties the hit-point bar.
  void Die() { Show(AttributeStyle::kHP, 0, hpMax_); }

  AttributeSpace _space = AttributeSpace::Local;
  int _styleIndex = 0;
  engine::Event<int> onHPMaxChanged, onHPChanged, onRageMaxChanged, onRageChanged;

 private:
  void OnDisable() override;
  void UpdateHP(std::optional<int> max, std::optional<int> hp);
  void UpdateRage(std::optional<int> max, int change);
  void Show(int attributeIndex, int value, int max);

  int hpMax_ = 0;
  int rageMax_ = 0;
  int rage_ = 0;
};

}  // namespace Kestrova
