#pragma once

#include "combat/components/BulletLayerMask.h"
#include "engine/ecs/Hierarchy.h"

namespace Kestrova {

/// How hard a dealer hits, and which damages and loot apply to it. One without it takes its nearest owner's.
struct EffectDamage {
  static void Describe(engine::Type<EffectDamage>& type);

  float scale = 1;
  BulletLayerMask bulletLayerMask;
};

/// Links a dealer to its owner: a bullet to its emitter, a weapon to the hero.
struct EffectDamageParent {
  static void Describe(engine::Type<EffectDamageParent>& type);

  /// The owner's EffectDamageStatistic that counts this dealer's hits, or -1.
  int index = -1;
  ecs::Entity entity;

  /// The last link of an entity's chain of owners. One without an owner is its own, and counts to no statistic.
  static EffectDamageParent GetRoot(const ecs::World& world, ecs::Entity entity);

  /// The entity's own `T`, else that of its nearest owner that has one, else null.
  template <class T>
  static const ecs::Stored<T>* TryGetComponent(const ecs::World& world, ecs::Entity entity) {
    return ecs::FindNearest<T, EffectDamageParent>(world, entity);
  }

  static constexpr std::array kEntityFields{&EffectDamageParent::entity};
};

/// The hits and the damage that an owner has dealt with one of its bullet kinds.
struct EffectDamageStatistic {
  int count = 0;
  int value = 0;

  /// Adds atomically to the slot that the link names, and likewise for each link further up.
  static void Add(ecs::World& world, int count, int value, const EffectDamageParent& link);

  static constexpr auto kKind = ecs::kBuffer;
};

}  // namespace Kestrova
