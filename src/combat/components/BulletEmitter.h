#pragma once

#include "character/components/ThirdPersonCharacter.h"
#include "combat/components/BulletInstance.h"
#include "combat/components/PrefabLoader.h"
#include "engine/core/Random.h"
#include "engine/ecs/Commands.h"
#include "engine/ecs/ParallelQueue.h"
#include "engine/ecs/World.h"
#include "engine/physics/collision/CollisionWorld.h"

namespace Kestrova {

/// A window that a shot imposes on a character. Emitters may share one, so these are appended after their job.
struct BulletStand {
  ecs::Entity character;
  ThirdPersonCharacterStandTime window;
};

/// What all emitters share during one fixed step.
struct BulletStep {
  ecs::World& world;
  const physics::CollisionWorld& collisionWorld;
  PrefabLoader& prefabLoader;
  ecs::ParallelQueue<BulletStand>& stands;
  ecs::Commands commands;
  double time;
  /// The camera's heading.
  glm::quat cameraRotation;
  /// Whether there is anyone to hurt besides the hero.
  bool isFire;
};

/// One emitter during one step, as the firing rules see it.
struct BulletEmitter {
  const BulletStep& step;
  engine::Random& random;
  ecs::Entity entity;
  double time;
  glm::mat4 transform;
  ecs::Entity lookAt;

  const ecs::Buffer<BulletPrefab>& prefabs;
  const ecs::Buffer<BulletActiveIndex>& activeIndices;
  ecs::Buffer<BulletStatus>& states;
  ecs::Buffer<BulletTargetStatus>& targetStates;
  ecs::Buffer<BulletInstance>& instances;
  int& version;

  /// The emitter itself or the nearest of its owners that is a character. Without one, it is everywhere at once.
  ecs::Entity character;
  glm::vec3 up = engine::kUp;
  BulletLocations location{BulletLocation::Ground, BulletLocation::Air};

  /// An emitter that may not fire keeps these, which silence only the kinds that require something of the mask.
  BulletLayerMask layerMask;
  float damageScale = 0;

  engine::Pose pose() const { return {transform[3], engine::RotationOf(transform)}; }
};

}  // namespace Kestrova
