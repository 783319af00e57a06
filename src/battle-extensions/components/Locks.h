#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/ecs/Entity.h"
#include "engine/physics/collision/Layers.h"

namespace engine::ecs {
class Baker;
}

namespace Kestrova {

/// An attack placed once at the anchor with its tag, with chosen axes taken from the hero.
struct Mini_LockEnemyComponent {
  int tagIndex = 0;
  /// 1 for each axis taken from the hero, 0 for the others.
  glm::vec3 lockPos;
  /// The hero's body is asked for within this reach; 0 or less asks nothing of it.
  int layerMask = 0;
  float maxDistance = 0;
  /// Seconds since it was first handled.
  float timer = 0;
};

/// An anchor for Mini_LockEnemyComponent.
struct Mini_LockEnemyStaticComponent {
  int tagIndex = 0;
};

/// A line of an attack, placed through the arena's centre near the hero, or turned toward the hero in every step.
struct Mini_LockLineComponent {
  enum class PositionType : std::int32_t { Camera, World };
  enum class Type : std::int32_t { Static, Dynamic };

  PositionType positionType = PositionType::Camera;
  Type type = Type::Static;
  /// For a dynamic line, 1 for each axis along which it turns toward the hero.
  glm::vec3 targetPos{1};
  glm::vec3 centerPos;
  float timer = 0;
  /// Degrees about +Y from straight ahead.
  float angle = 0;
};

/// Marks the centre of the lines.
struct Mini_LockLineStaticComponent {
  glm::vec3 pos;
};

/// An attack placed once at the target anchor, with chosen axes taken from the hero.
struct Mini_LockPlayerComponent {
  static void Describe(engine::Type<Mini_LockPlayerComponent>& type);

  /// 1 for each axis taken from the hero, 0 for those of the anchor.
  glm::vec3 lockPos;
  float timer = 0;
};

/// Marks the anchor of Mini_LockPlayerComponent.
struct Mini_LockPlayerTargetComponent {
  glm::vec3 pos;
};

struct Mini_LockEnemyAuthoring {
  static void Describe(engine::Type<Mini_LockEnemyAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  int _tagIndex = 0;
  glm::vec3 _lockPos;
  physics::Layers _layerMask = physics::kAllLayers;
  float _maxDistance = 0;
};

struct Mini_LockEnemyStaticAuthoring {
  static void Describe(engine::Type<Mini_LockEnemyStaticAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  int _tagIndex = 0;
};

struct Mini_LockLineAuthoring {
  static void Describe(engine::Type<Mini_LockLineAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  Mini_LockLineComponent::PositionType _positionType = Mini_LockLineComponent::PositionType::Camera;
  Mini_LockLineComponent::Type _type = Mini_LockLineComponent::Type::Static;
  glm::vec3 _targetPos{1};
  float _angle = 0;
};

struct Mini_LockLineStaticAuthoring {
  static void Describe(engine::Type<Mini_LockLineStaticAuthoring>& type);
  void Bake(ecs::Baker& baker) const;
};

struct Mini_LockPlayerTargetAuthoring {
  static void Describe(engine::Type<Mini_LockPlayerTargetAuthoring>& type);
  void Bake(ecs::Baker& baker) const;
};

}  // namespace Kestrova
