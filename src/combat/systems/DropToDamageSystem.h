#pragma once

#include "combat/components/EffectTarget.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"
#include "engine/physics/character/CharacterBody.h"

namespace Kestrova {

/// Turns the damage stored on a character into pending damage at the moment it lands.
class DropToDamageSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<physics::CharacterBody, DropToDamage, ecs::Present<EffectTargetDamage>> laden_;
};

}  // namespace Kestrova
