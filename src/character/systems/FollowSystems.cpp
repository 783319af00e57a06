/*
 * Turns what a follower should chase into a velocity, and that velocity into movement.
 * FollowTargetTransformSystem works out speed, direction and target point in FollowTargetVelocity,
 * the state it shares with FollowTargetSystem. Plain transforms use it at the start of the
 * former's next update, while characters and other bodies get it from the latter. Parents and
 * paths may replace the velocity in between.
 */
#include "character/systems/FollowSystems.h"

#include "character/components/MainCamera.h"
#include "character/components/ThirdPersonPlayer.h"
#include "engine/physics/character/Steering.h"
#include "framework/CollectionUtility.h"
#include "framework/Math.h"

namespace Kestrova {
namespace {

using DistanceTable = ecs::Buffer<FollowTargetDistance>;

// Without a table the speed is 0, which makes a plain transform snap to its target instead of
// gliding there. A negative search result becomes row 0.
float SpeedAt(const DistanceTable* table, float distance) {
  if (!table || table->empty()) return 0;
  return (*table)[std::max(Nerq::CollectionUtility::BinarySearch(*table, FollowTargetDistance{distance, 0}), 0)].speed;
}

/// The way to a point of the world, as far as a follower may go it. It also notes the point as the follower sees it.
glm::vec3 FindWay(FollowTargetVelocity& velocity, glm::vec3 point, glm::vec3 position, const ecs::LocalToWorld* space,
                  const physics::CharacterBody* body, const FollowTargetUp* up) {
  // A plain follower's position is local to its parent, so the target is brought into that space
  // too and can be assigned to the position directly.
  velocity.target = space && !body ? engine::TransformPoint(glm::inverse(space->value), point) : point;
  if (body) {
    // A character's command is in world space, even when it has a parent.
    const glm::vec3 from = space ? engine::TransformPoint(space->value, position) : position;
    // A character whose body has a parent gets no way at all. Others keep only the part across
    // their up axis, so a target 3 ahead and 4 above gives a way of 3.
    return body->parent ? glm::vec3() : engine::ProjectOnPlane(point - from, body->groundingUp);
  }
  const glm::vec3 way = velocity.target - position;
  const bool isLevel = !space && up && !up->control.Has(FollowTargetControl::Pitch);
  return isLevel ? engine::ProjectOnPlane(way, up->value) : way;
}

void Head(FollowTargetVelocity& velocity, glm::vec3 way, const DistanceTable* table, const FollowTargetSpeed* speed) {
  // On arrival the speed must be 0 whatever the table holds for that distance, because a speed
  // that is set keeps ApplyTransforms from placing the follower on its target.
  const bool hasArrived = !engine::IsSet(engine::LengthSquared(way));
  velocity.value = hasArrived ? 0 : SpeedAt(table, glm::length(way)) * (speed ? speed->scale : 1);
  velocity.direction = engine::NormalizeSafe(way);
}

}  // namespace

FollowPlayerSystem::FollowPlayerSystem() { Require<ThirdPersonPlayer>(); }

void FollowPlayerSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  const ecs::Entity hero = world.Singleton<const ThirdPersonPlayer>().ControlledCharacter;
  followers_.ParallelForEach([&](ecs::Entity entity, FollowTarget* follow, LookAtTarget* lookAt) {
    if (follow) {
      *follow = {.entity = hero};
      world.Switch<FollowTarget>(entity, true);
    }
    if (lookAt) {
      lookAt->entity = hero;
      world.Switch<LookAtTarget>(entity, true);
    }
  });
}

void FollowTargetSystem::OnUpdate(ecs::Context& context) {
  // Must come first, so that the loops below hand on the velocities of parents and paths.
  sharedData_.Update(context);
  characters_.ParallelForEach([](const FollowTargetVelocity& velocity, ThirdPersonCharacterControl& control,
                                 ThirdPersonCharacterLookAt* lookAt) {
    if (lookAt && IsFacing(velocity.lookAt)) lookAt->direction = velocity.lookAt;
    control.MoveVector = velocity.linear();
  });
  bodies_.ParallelForEach([](const FollowTargetVelocity& velocity, const FollowTargetUp* up, ecs::LocalTransform& local,
                             physics::Velocity& motion) {
    // A facing given by the chase wins over the direction of travel; a body at rest without one
    // keeps its rotation.
    if (IsFacing(velocity.lookAt)) {
      local.rotation = velocity.lookAt;
    } else if (engine::IsSet(velocity.value)) {
      local.rotation = up ? physics::RotationWithUpPriority(up->value, velocity.direction)
                          : Math::FromToRotation(engine::kForward, velocity.direction);
    }
    motion = {.linear = velocity.linear()};
  });
}

void FollowTargetTransformSystem::OnUpdate(ecs::Context& context) {
  ApplyTransforms(context);
  sharedData_.Update(context);
  ComputeVelocities(context.world);
}

void FollowTargetTransformSystem::ApplyTransforms(const ecs::Context& context) const {
  plain_.ParallelForEach([&](ecs::Entity entity, const FollowTargetVelocity& velocity, ecs::LocalTransform& local) {
    if (IsFacing(velocity.lookAt)) local.rotation = velocity.lookAt;
    if (engine::IsSet(std::abs(velocity.value))) {
      local.position += velocity.linear() * context.deltaTime;
    } else if (velocity.isTargetKnown && context.world.IsOn<FollowTarget>(entity)) {
      local.position = velocity.target;
    }
  });
}

void FollowTargetTransformSystem::ComputeVelocities(ecs::World& world) const {
  const glm::quat heading = world.Singleton<const MainCameraTransform>().rotation();
  following_.ParallelForEach([&](ecs::Entity entity, const FollowTarget& follow, FollowTargetVelocity& velocity,
                                 const ecs::LocalTransform& local, const ecs::Parent* parent,
                                 const physics::CharacterBody* body, const FollowTargetUp* up,
                                 const DistanceTable* table, const FollowTargetSpeed* speed) {
    const auto* target = world.Find<const ecs::LocalToWorld>(follow.entity);
    if (!target) return world.Switch<FollowTarget>(entity, false);

    const bool isCamera = follow.space == FollowTargetSpace::Camera;
    // In camera space the offset turns with the camera and ignores the target's rotation and
    // scale; otherwise the target's full matrix applies.
    const glm::vec3 point =
        isCamera ? target->position() + heading * follow.offset : engine::TransformPoint(target->value, follow.offset);
    const auto* space = parent ? world.Find<const ecs::LocalToWorld>(parent->entity) : nullptr;
    Head(velocity, FindWay(velocity, point, local.position, space, body, up), table, speed);
    velocity.lookAt = isCamera ? heading : kNoFacing;
    velocity.isTargetKnown = true;
    // Marks that a chase has set this velocity, which ComputeParents compares with the version it
    // noted. The unsigned sum wraps on overflow, where a signed one would be undefined.
    velocity.version = static_cast<std::int32_t>(static_cast<std::uint32_t>(velocity.version) + 1);
  });
  // Once a chase ends its point goes stale, so a later chase must wait for a new point before it
  // snaps or takes a path.
  resting_.ParallelForEach([](FollowTargetVelocity& velocity) { velocity.isTargetKnown = false; });
}

}  // namespace Kestrova
