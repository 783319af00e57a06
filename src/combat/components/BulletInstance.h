#pragma once

#include "combat/components/BulletDefinition.h"

namespace Kestrova {

/// A shot that waits on its emitter until its time has come and its template is loaded.
struct BulletInstance {
  /// Spawns the bullet through the step's commands. False while the shot has to wait.
  bool Apply(const BulletStep& step, const BulletDefinition& definition) const;

  /// The bullet kind.
  int index = 0;
  /// Unless it is set, the bullet gets no EffectDamage of its own.
  float damageScale = 0;
  double time = 0;
  /// These two are as they were when the shot was recorded.
  glm::vec3 targetPosition;
  glm::vec3 parentPosition;
  /// In the world, or relative to the emitter for a Local kind.
  engine::Pose transform;
  ecs::Entity target;
  /// The emitter.
  ecs::Entity parent;
  BulletLayerMask layerMask;
  ecs::TemplateRef entityPrefabReference;

  static constexpr auto kKind = ecs::kBuffer;
};

}  // namespace Kestrova
