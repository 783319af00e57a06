#pragma once

#include "character/components/ThirdPersonCharacter.h"
#include "engine/ecs/Transforms.h"

namespace Kestrova {

/// Keeps an entity's FollowTarget and LookAtTarget on the hero, whatever else writes them.
struct FollowPlayer {};

/// What turns and scales a followed offset: the target's world matrix, or the camera's heading.
enum class FollowTargetSpace { World, Camera };

/// The point that an entity follows. It switches itself off when its target is gone, and the last velocity stays.
struct FollowTarget {
  FollowTargetSpace space = FollowTargetSpace::World;
  glm::vec3 offset;
  ecs::Entity entity;

  static constexpr auto kKind = ecs::kToggle;
  static constexpr std::array kEntityFields{&FollowTarget::entity};
  using WriteGroup = ecs::LocalTransform;
};

/// Scales the speeds of the distance table; 1 when absent.
struct FollowTargetSpeed {
  float scale = 1;
};

/// A row of a follower's ascending table: its speed from this distance on.
struct FollowTargetDistance {
  float value = 0;
  float speed = 0;

  auto operator<=>(const FollowTargetDistance&) const = default;

  static constexpr auto kKind = ecs::kBuffer;
};

enum class FollowTargetControl { Pitch = 1 };

/// Keeps a follower upright, and level too unless it may pitch.
struct FollowTargetUp {
  static void Describe(engine::Type<FollowTargetUp>& type);

  engine::Flags<FollowTargetControl> control;
  glm::vec3 value = engine::kUp;
};

/// How a follower is to move: worked out at the end of a frame and applied in the next.
struct FollowTargetVelocity {
  /// Counts, wrapping, how often following has written this record.
  std::int32_t version = 0;
  /// The speed.
  float value = 0;
  /// A unit vector, or zero.
  glm::vec3 direction;
  /// The followed point, in the space of the follower's local transform; for a character, in the world.
  glm::vec3 target;
  glm::quat lookAt = kNoFacing;
  /// Whether `target` has been worked out since FollowTarget was last off.
  bool isTargetKnown = false;

  glm::vec3 linear() const { return direction * value; }
};

/// Makes a rider: an entity that moves as another does, without being its child, while it follows nothing.
struct FollowTargetParent {
  static void Describe(engine::Type<FollowTargetParent>& type);
  /// Also adds what riding needs, and frees the entity from its place in the hierarchy.
  void Bake(ecs::Baker& baker) const;

  ecs::Entity entity;

  static constexpr std::array kEntityFields{&FollowTargetParent::entity};
};

/// Where a rider last saw its parent.
struct FollowTargetParentMotion {
  static constexpr std::int32_t kUnplaced = -1;

  /// That of the rider's FollowTargetVelocity at the time.
  std::int32_t version = kUnplaced;
  glm::mat4 matrix{1};
};

/// A control point of a follower's path, relative to its pose at the start.
struct BezierControlPoint {
  glm::vec3 value;

  static constexpr auto kKind = ecs::kBuffer;
};

/// The share of its path that a follower covers in a second.
struct BezierSpeed {
  float value = 1;
};

/// A follower's progress along its path. Zero starts the path anew.
struct BezierDistance {
  /// The follower's pose at the start.
  engine::Pose motion;
  float value = 0;
};

}  // namespace Kestrova
