#pragma once

#include "engine/core/FixedString.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ecs/Component.h"
#include "engine/ecs/TemplateRef.h"

namespace Kestrova {

/// A bullet kind that an emitter may fire. Where it has skills, they rewrite the list every frame.
struct BulletActiveIndex {
  int value = 0;
  float damageScale = 1;

  static constexpr auto kKind = ecs::kBuffer;
};

/// The volleys of one bullet kind. The buffer is empty until the emitter's first step, and then has one for each kind.
struct BulletStatus {
  /// Shots since the last restart.
  int version = 0;
  /// Volleys completed.
  int times = 0;
  /// Shots of the current volley.
  int count = 0;
  /// When the next shot is due; 0 until the kind has started.
  double cooldown = 0;

  static constexpr auto kKind = ecs::kBuffer;
};

/// The aim of one target kind.
struct BulletTargetStatus {
  /// The emitter's BulletVersion at the last refresh.
  int version = 0;
  /// Until when the target is held without being tested.
  double cooldown = 0;
  ecs::Entity target;
  glm::vec3 targetPosition;
  /// Where bullets start, in the world.
  engine::Pose transform;

  static constexpr auto kKind = ecs::kBuffer;
};

/// Counts an emitter's steps.
struct BulletVersion {
  int value = 0;
};

/// The template of a bullet, or of the collider that a target kind searches with.
struct BulletPrefab {
  ecs::TemplateRef entityPrefabReference;

  static constexpr auto kKind = ecs::kBuffer;
};

/// A message that an emitter posts when it fires.
struct BulletMessage {
  static void Describe(engine::Type<BulletMessage>& type);

  engine::FixedString128 name;
  engine::Handle<engine::Object> value;

  static constexpr auto kKind = ecs::kBuffer;
};

/// On every fired bullet, which does not outlive its emitter.
struct BulletEntity {
  /// The bullet kind.
  int index = 0;
  /// The emitter.
  ecs::Entity parent;
};

/// Marks a bullet that has a scene object. Such bullets stay when the stage changes.
struct BulletEntityManaged {};

}  // namespace Kestrova
