/*
 * Finds the best body for each looker and turns the looker toward it, or sets up a chase when it
 * also follows. The search runs in parallel and writes the target and a character's facing at
 * once. Rotations and chases are queued until it ends, because other lookers read transforms and
 * FollowTargets while they search.
 */
#include "character/systems/LookAtSystem.h"

#include "character/components/MainCamera.h"
#include "engine/ecs/Hierarchy.h"
#include "engine/physics/character/Steering.h"
#include "engine/physics/collision/CollisionWorld.h"

namespace Kestrova {
namespace {

/// One looker's search for the best body around it.
class Collector final : physics::HitCollector {
 public:
  Collector(const ecs::World& world, const LookAt& lookAt, glm::vec3 position, glm::vec3 cameraDirection)
      : HitCollector(0),
        world_(world),
        lookAt_(lookAt),
        probe_(physics::Probe::Point(position, {.collidesWith = lookAt.layerMask})),
        cameraDirection_(cameraDirection) {}

  /// Tries the current target, then what the looker's owner follows, and only then all bodies. Empty without a find.
  physics::Hit Choose(ecs::Entity looker, ecs::Entity current, const LookAtAndFollow* band) {
    // The current target is held in the wider of the two ranges, so that it is not dropped at the
    // edge: with a look of 2 to 10 and a band of 3 to 15 it can be kept up to 15, while a new one
    // must be within 10.
    SetRange(band ? std::fmin(lookAt_.minDistance, band->minDistance) : lookAt_.minDistance,
             band ? std::fmax(lookAt_.maxDistance, band->maxDistance) : lookAt_.maxDistance);
    if (Try(current)) return closestHit_;

    SetRange(lookAt_.minDistance, lookAt_.maxDistance);
    // A try that accepts nothing leaves closestHit_ and leastAhead_ untouched, so the search of
    // all bodies starts afresh.
    if (!band || !Try(TargetOfOwner(looker))) collisionWorld_.Distance(probe_, *this);
    return closestHit_;
  }

 private:
  void SetRange(float minDistance, float maxDistance) {
    minDistance_ = minDistance;
    maxFraction = maxDistance;
  }

  bool Try(ecs::Entity entity) {
    const physics::Body* body = collisionWorld_.FindBody(entity);
    return body && body->Distance(probe_, *this);
  }

  ecs::Entity TargetOfOwner(ecs::Entity looker) const {
    const auto* owner = world_.Find<FollowTargetParent>(looker);
    if (!owner) return {};
    const auto* follow = ecs::FindNearest<FollowTarget>(world_, owner->entity);
    return follow ? follow->entity : ecs::Entity();
  }

  bool AddHit(const physics::Hit& hit) override {
    if (hit.fraction < minDistance_ || !IsWantedClass(hit)) return false;
    // Picks the body least far along the camera's heading, provided it lies within the cone set by
    // minDot. At distance 10 and a minDot of 0.5, one that is 4 ahead is refused and one at 6 is
    // taken; after that, one at 8 is refused.
    if (lookAt_.location.Has(LookAtLocation::Camera)) {
      // A farther body may be less far along the heading, so the range stays.
      const float ahead = glm::dot(hit.position - probe_.position(), cameraDirection_);
      if (ahead < std::max(hit.fraction, 0.0f) * lookAt_.minDot || ahead >= leastAhead_) return false;
      leastAhead_ = ahead;
    } else {
      maxFraction = hit.fraction;
    }
    closestHit_ = hit;
    return true;
  }

  bool IsWantedClass(const physics::Hit& hit) const {
    if (!lookAt_.location.HasAny({LookAtLocation::Ground, LookAtLocation::Air})) return true;
    // Whatever is neither static nor a grounded character counts as air, even a loose body that
    // lies on the floor.
    const bool isGround =
        collisionWorld_.body(hit.bodyIndex).isStatic() ||
        (world_.IsOn<physics::CharacterBody>(hit.entity) && world_.Get<physics::CharacterBody>(hit.entity).isGrounded);
    return lookAt_.location.Has(isGround ? LookAtLocation::Ground : LookAtLocation::Air);
  }

  const ecs::World& world_;
  const physics::CollisionWorld& collisionWorld_ = engine::Get<physics::CollisionWorld>();
  const LookAt& lookAt_;
  const physics::Probe probe_;
  const glm::vec3 cameraDirection_;
  float minDistance_ = 0;
  float leastAhead_ = engine::kInfinity;
  physics::Hit closestHit_;
};

glm::quat FacingAlong(glm::vec3 way, const physics::CharacterBody* body) {
  return physics::RotationWithUpPriority(body ? body->groundingUp : engine::kUp, way);
}

}  // namespace

void LookAtSystem::OnUpdate(ecs::Context& context) {
  const ecs::World& world = context.world;
  const glm::vec3 cameraDirection = world.Singleton<MainCameraTransform>().rotation() * engine::kForward;

  lookers_.ParallelForEach([&](ecs::Entity entity, const LookAt& lookAt, LookAtTarget& target,
                               const ecs::LocalTransform& local, const ecs::Parent* parent, const LookAtAndFollow* band,
                               const physics::CharacterBody* body, ThirdPersonCharacterLookAt* facing) {
    const glm::mat4 space = parent ? ecs::ComputeLocalToWorld(world, parent->entity) : glm::mat4(1);
    const glm::vec3 position = engine::TransformPoint(space, local.position);
    const physics::Hit hit = Collector(world, lookAt, position, cameraDirection).Choose(entity, target.entity, band);
    target.entity = hit.entity;

    if (band && world.Has<FollowTarget>(entity)) {
      chases_.Push(ChaseOf(world, entity, *band, hit));
    } else if (facing) {
      // Without a find a character's facing is given up, whereas a plain transform below keeps its
      // last rotation.
      facing->direction = hit.entity ? FacingAlong(hit.position - position, body) : kNoFacing;
    } else if (hit.entity) {
      // The facing is in world space; undoing the parent's rotation makes it local.
      turns_.Push({entity, glm::conjugate(engine::RotationOf(space)) * FacingAlong(hit.position - position, body)});
    }
  });

  for (const auto& [entity, rotation] : turns_.Drain()) {
    context.world.Get<ecs::LocalTransform>(entity).rotation = rotation;
  }
  for (const Chase& chase : chases_.Drain()) {
    context.world.Get<FollowTarget>(chase.entity) = chase.target;
    context.world.Switch<FollowTarget>(chase.entity, chase.isOn);
  }
}

// The chase aims at the centre of the collider's bounds. A looker with a FollowTargetParent chases
// only outside the band: with 3 to 8 it rests at 5 and sets off at 9. One without a
// FollowTargetParent chases at any distance.
LookAtSystem::Chase LookAtSystem::ChaseOf(const ecs::World& world, ecs::Entity entity, const LookAtAndFollow& band,
                                          const physics::Hit& hit) {
  if (!hit.entity) return {entity};
  const glm::vec3 centerOfMass = engine::Get<physics::CollisionWorld>().body(hit.bodyIndex).collider.bounds().center();
  const bool isOutsideBand = hit.fraction < band.minDistance || hit.fraction > band.maxDistance;
  return {
      entity, {.offset = centerOfMass, .entity = hit.entity}, isOutsideBand || !world.Has<FollowTargetParent>(entity)};
}

}  // namespace Kestrova
