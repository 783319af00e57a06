/*
 * Gathers what is done to a target as running sums, and names the content fields of related
 * components. The Add methods change their counters atomically, so several jobs may add to one
 * target and the order of their calls does not matter. Neither switches its component on, which is
 * left to the caller, whereas MakeInvincible does so itself.
 */
#include "combat/components/EffectTarget.h"

#include "engine/core/Type.h"
#include "engine/ecs/Atomic.h"
#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/World.h"

namespace Kestrova {
namespace {

// Bits are only added here, so sources 2 and 4 leave a mask of 6. A source of 0 adds bit 1, so the
// mask is never empty after an add.
void MergeLayers(int& layerMask, int sourceLayers) { ecs::AtomicOr(layerMask, sourceLayers != 0 ? sourceLayers : 1); }

}  // namespace

void EffectTarget::MakeInvincible(ecs::World& world, ecs::Entity entity, float seconds) {
  EffectTarget* target = world.Find<EffectTarget>(entity);
  if (!target) return;
  // Replaces the time left: 1 second given while 3 remain leaves 1.
  ecs::AtomicStore(target->invincibleTime, seconds);
  // Switched on with no healing added, because this is what keeps the timers counting.
  world.Switch<EffectTargetHP>(entity, true);
}

void EffectTargetHP::Add(int healing, int sourceLayers) {
  ecs::AtomicAdd(value, healing);
  MergeLayers(layerMask, sourceLayers);
}

void EffectTargetDamage::Add(int damage, int damageImmunized, int sourceLayers) {
  ecs::AtomicAdd(value, damage);
  ecs::AtomicAdd(valueImmunized, damageImmunized);
  MergeLayers(layerMask, sourceLayers);
}

void EffectTargetDamageScale::Describe(engine::Type<EffectTargetDamageScale>& type) {
  type.Field("value", &EffectTargetDamageScale::value).Shorthand("value");
}

void EffectTargetLevel::Describe(engine::Type<EffectTargetLevel>& type) {
  type.Field("value", &EffectTargetLevel::value)
      .Field("exp", &EffectTargetLevel::exp)
      .Field("gold", &EffectTargetLevel::gold);
}

void EffectTargetImmunityDefinition::Immunity::Describe(engine::Type<Immunity>& type) {
  type.Field("count", &Immunity::count)
      .Field("times", &Immunity::times)
      .Field("damage", &Immunity::damage)
      .Field("time", &Immunity::time);
}

void EffectTargetMessage::Describe(engine::Type<EffectTargetMessage>& type) {
  type.Field("layerMask", &EffectTargetMessage::layerMask)
      .Field("chance", &EffectTargetMessage::chance)
      .Field("delayTime", &EffectTargetMessage::delayTime)
      .Field("deadTime", &EffectTargetMessage::deadTime)
      .Field("prefab", &EffectTargetMessage::entityPrefabReference)
      .Field("messageName", &EffectTargetMessage::messageName)
      .Field("messageValue", &EffectTargetMessage::messageValue);
}

}  // namespace Kestrova
