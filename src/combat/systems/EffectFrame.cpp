/*
 * Records the spawns and destructions that parallel jobs ask for, as deferred commands ordered by
 * sort key. Drop picks templates by layer and chance; one that has not loaded goes into the
 * damageInstances queue, which Instantiate works through in a later update. Announce spawns
 * message carriers and does not queue. The setup of a drop uses key 2, that of an announcement key
 * 1, and Destroy the highest keys, so removal comes last.
 */
#include "combat/systems/EffectFrame.h"

#include <limits>

#include "combat/components/ChanceDraw.h"
#include "combat/components/EffectTarget.h"
#include "combat/components/PrefabLoader.h"
#include "combat/systems/Destruction.h"
#include "engine/core/Engine.h"

namespace Kestrova {
namespace {

/// Null when the template has yet to load.
ecs::Entity TryInstantiate(const ecs::Commands& commands, ecs::TemplateRef prefab) {
  const ecs::Entity root = engine::Get<PrefabLoader>().TryGetOrLoadPrefabRoot(prefab);
  return root ? commands.Instantiate(root) : ecs::Entity();
}

void SetUp(const ecs::Commands& commands, ecs::Entity instance, const DamageInstance& drop) {
  const ecs::Commands setting = commands.WithKey(2);
  if (drop.parent) {
    setting.Add(instance, ecs::Parent{drop.parent});
  } else {
    setting.Set(instance, ecs::LocalTransform::At(drop.transform));
  }
  if (drop.owner.entity) setting.Add(instance, drop.owner);
  setting.Add(instance, drop.damage);
}

}  // namespace

Dealer Dealer::Of(const ecs::World& world, ecs::Entity entity) {
  // Dealer keeps a reference to the damage, so the fallback must outlive this call; hence the
  // static.
  static const EffectDamage kPlain;
  const EffectDamage* damage = EffectDamageParent::TryGetComponent<EffectDamage>(world, entity);
  return {entity, damage ? *damage : kPlain, EffectDamageParent::GetRoot(world, entity)};
}

PostedParameter DamageParameter(int damage) {
  // A loss of 12 is told as -12. The 64-bit step keeps the negation of the lowest int from
  // overflowing.
  return {EffectAttributeID::Damage, engine::SaturateToInt(-std::int64_t{damage})};
}

void EffectFrame::Drop(std::span<const EffectDefinition::Prefab> entries, const Dealer& dealer, ecs::Entity at,
                       engine::Random& random) const {
  const auto* prefabs = entries.empty() ? nullptr : world.Find<const EffectPrefab>(dealer.entity);
  if (!prefabs) return;

  ChanceDraw draw(random);
  for (const EffectDefinition::Prefab& entry : entries) {
    // An entry whose layers do not fit is skipped before it can use the draw.
    if (!entry.bulletLayerMask.BelongsTo(dealer.damage.bulletLayerMask) || !draw.Takes(entry.chance)) continue;

    DamageInstance drop{.entityPrefabReference = (*prefabs)[entry.index].entityPrefabReference,
                        .transform = MatrixOf(at).pose(),
                        .parent = entry.space == EffectSpace::Local ? at : ecs::Entity(),
                        .owner = dealer.root,
                        .damage = dealer.damage};
    // Scales the drop's own copy, so 2 times 1.5 gives 3 here and the dealer keeps 2. The sign
    // does not decide whether a scale counts as set.
    if (engine::IsSet(std::abs(entry.damageScale))) drop.damage.scale *= entry.damageScale;

    if (const ecs::Entity instance = TryInstantiate(commands, drop.entityPrefabReference)) {
      SetUp(commands, instance, drop);
    } else {
      damageInstances.Push(drop);
    }
  }
}

void EffectFrame::Instantiate() const {
  for (const DamageInstance& drop : damageInstances.Drain()) {
    // The parent may have been destroyed while the template was loading; such a drop is given up.
    const bool hasLostParent = drop.parent && !world.Exists(drop.parent);
    if (hasLostParent || !drop.entityPrefabReference) continue;

    if (const ecs::Entity instance = TryInstantiate(commands, drop.entityPrefabReference)) {
      if (drop.parent) commands.Set(instance, ecs::LocalTransform());
      SetUp(commands, instance, drop);
    } else {
      damageInstances.Push(drop);
    }
  }
}

void EffectFrame::Announce(ecs::TemplateRef prefab, ecs::Entity at, const Message& message, int damage) const {
  const ecs::Entity instance = TryInstantiate(commands, prefab);
  if (!instance) return;
  const ecs::Commands adding = commands.WithKey(1);
  PostMessage(adding, instance, message, {DamageParameter(damage)});
  adding.Set(instance, ecs::LocalTransform{MatrixOf(at).position(), inverseCameraRotation});
}

void EffectFrame::Destroy(ecs::Entity entity) const {
  // The root takes the largest int and deeper levels count down from it, which keeps them far
  // above the keys used for spawning.
  DestroyWithChildren(world, commands, std::numeric_limits<int>::max(), entity);
}

ecs::LocalToWorld EffectFrame::MatrixOf(ecs::Entity entity) const {
  const auto* matrix = world.Find<const ecs::LocalToWorld>(entity);
  return matrix ? *matrix : ecs::LocalToWorld();
}

}  // namespace Kestrova
