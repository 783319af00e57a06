/*
 * Watches each character that carries stored damage for the change from air to ground, then moves
 * the damage to EffectTargetDamage and switches the store off.
 */
#include "combat/systems/DropToDamageSystem.h"

#include "engine/ecs/World.h"

namespace Kestrova {

void DropToDamageSystem::OnUpdate(ecs::Context& context) {
  laden_.ParallelForEach(
      [&](ecs::Entity entity, const physics::CharacterBody& body, DropToDamage& stored, EffectTargetDamage& pending) {
        if (!body.isGrounded) {
          // A target hit while standing must leave the ground first; this records that it has.
          stored.isGrounded = false;
        } else if (!stored.isGrounded) {
          pending.Add(stored.value, stored.valueImmunized, stored.layerMask);
          stored = {};
          context.world.Switch<DropToDamage>(entity, false);
          context.world.Switch<EffectTargetDamage>(entity, true);
        }
      });
}

}  // namespace Kestrova
