#pragma once

#include <span>

#include "combat/components/EffectDamage.h"
#include "combat/components/EffectDefinition.h"
#include "engine/core/Random.h"
#include "engine/ecs/Commands.h"
#include "engine/ecs/ParallelQueue.h"
#include "presentation/components/PostMessage.h"

namespace Kestrova {

/// A dropped template, which waits in a queue if it has yet to load.
struct DamageInstance {
  ecs::TemplateRef entityPrefabReference;
  engine::Pose transform;
  /// When set, it becomes a child of this.
  ecs::Entity parent;
  EffectDamageParent owner;
  EffectDamage damage;
};

/// On whose behalf an entity hits and drops.
struct Dealer {
  static Dealer Of(const ecs::World& world, ecs::Entity entity);

  /// Holds the EffectPrefab buffer.
  ecs::Entity entity;
  const EffectDamage& damage;
  EffectDamageParent root;
};

/// How a message tells of lost hit points.
PostedParameter DamageParameter(int damage);

/// What the jobs of one update of the EffectSystem share, and how they spawn and destroy.
struct EffectFrame {
  /// Draws among the entries, and spawns those taken at an entity's pose or below it.
  void Drop(std::span<const EffectDefinition::Prefab> entries, const Dealer& dealer, ecs::Entity at,
            engine::Random& random) const;
  /// Spawns the queued drops whose templates have loaded by now. Not for parallel jobs.
  void Instantiate() const;
  /// Spawns a template, such as a damage number, at an entity and gives it the message. Skipped while it is loading.
  void Announce(ecs::TemplateRef prefab, ecs::Entity at, const Message& message, int damage) const;
  /// With its children, after all else that this update records.
  void Destroy(ecs::Entity entity) const;

  /// The identity for an entity that has no world matrix.
  ecs::LocalToWorld MatrixOf(ecs::Entity entity) const;

  ecs::World& world;
  ecs::Commands commands;
  ecs::ParallelQueue<DamageInstance>& damageInstances;
  /// The world time of this update and of the one before.
  double time;
  double previousTime;
  /// The length of the fixed steps between them.
  float deltaTime;
  glm::quat inverseCameraRotation;
};

}  // namespace Kestrova
