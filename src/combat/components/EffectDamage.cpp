/*
 * Climbs the EffectDamageParent links from a dealer through its owners, to find the last link or
 * to credit hits and damage on the way.
 */
#include "combat/components/EffectDamage.h"

#include "engine/core/Lists.h"
#include "engine/core/Type.h"
#include "engine/ecs/Atomic.h"
#include "engine/ecs/ComponentRegistry.h"

namespace Kestrova {

void EffectDamage::Describe(engine::Type<EffectDamage>& type) {
  type.Field("scale", &EffectDamage::scale).Field("bulletLayerMask", &EffectDamage::bulletLayerMask).Shorthand("scale");
}

void EffectDamageParent::Describe(engine::Type<EffectDamageParent>& type) {
  type.Field("index", &EffectDamageParent::index).Required("entity", &EffectDamageParent::entity).Shorthand("entity");
}

EffectDamageParent EffectDamageParent::GetRoot(const ecs::World& world, ecs::Entity entity) {
  EffectDamageParent root{.entity = entity};
  // The bound ends the walk even if links form a circle. For a bullet linked to a weapon and the
  // weapon to a hero, the result is the weapon's link: its index, and the hero as the entity.
  for (int depth = 0; depth < ecs::kLongestChain; ++depth) {
    const auto* link = world.Find<EffectDamageParent>(root.entity);
    if (!link) break;
    root = *link;
  }
  return root;
}

void EffectDamageStatistic::Add(ecs::World& world, int count, int value, const EffectDamageParent& link) {
  const EffectDamageParent* next = &link;
  for (int depth = 0; next && depth < ecs::kLongestChain; ++depth) {
    auto* slots = world.Find<EffectDamageStatistic>(next->entity);
    // An index of -1 or an owner without the buffer skips the counting but not the climb.
    if (slots && engine::IsIndexOf(next->index, *slots)) {
      ecs::AtomicAdd((*slots)[next->index].count, count);
      ecs::AtomicAdd((*slots)[next->index].value, value);
    }
    next = world.Find<const EffectDamageParent>(next->entity);
  }
}

}  // namespace Kestrova
