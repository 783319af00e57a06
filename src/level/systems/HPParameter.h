#pragma once

#include "combat/components/EffectTarget.h"
#include "presentation/components/Message.h"

namespace Kestrova {

/// Whether a parameter tells a scene object its hit points or their maximum. Spawns rewrite those of a template.
inline bool IsHPParameter(const MessageParameter& parameter) {
  const auto id = static_cast<EffectAttributeID>(parameter.id);
  return id == EffectAttributeID::HPMax || id == EffectAttributeID::HP;
}

}  // namespace Kestrova
