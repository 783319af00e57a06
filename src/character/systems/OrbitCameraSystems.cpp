/*
 * Places orbit cameras in two passes that share the OrbitCamera component. The simulation pass
 * applies look and zoom to PlanarForward, PitchAngle and TargetDistance, and writes a local
 * transform without looking for obstructions. The late pass reads those values, takes the
 * character's interpolated transform instead, eases the distance towards its goal, shortens it
 * where a sphere cast finds an obstruction, and overwrites the world matrix. Both leave a camera
 * as it was when its character yields no target transform.
 */
#include "character/systems/OrbitCameraSystems.h"

#include "character/camera/OrbitCameraUtilities.h"
#include "engine/core/Engine.h"
#include "engine/physics/character/Steering.h"
#include "engine/physics/collision/CollisionWorld.h"

namespace Kestrova {
namespace {

using namespace OrbitCameraUtilities;
using IgnoredEntities = ecs::Buffer<OrbitCameraIgnoredEntityBufferElement>;

/// Keeps the nearest hit that would hide the followed character.
class CameraObstructionHitsCollector final : public physics::HitCollector {
 public:
  CameraObstructionHitsCollector(ecs::Entity followedCharacter, const IgnoredEntities& ignored,
                                 glm::vec3 cameraDirection)
      : HitCollector(1), followedCharacter_(followedCharacter), ignored_(ignored), cameraDirection_(cameraDirection) {}

  bool AddHit(const physics::Hit& hit) override {
    // The cast runs along -cameraDirection, so a surface that faces it has a normal with a dot
    // product of 0 or more. A negative one means that the sphere is leaving the surface, which
    // must not hold the camera back.
    if (hit.entity == followedCharacter_ || glm::dot(hit.normal, cameraDirection_) < 0) return false;
    if (!hit.material.isSolid() || IsIgnored(hit.entity)) return false;
    ClosestHit = hit;
    // Narrowing maxFraction is what makes the last accepted hit the nearest one, since AddHit
    // compares no distances itself. Rejected hits return before this and leave the range open.
    maxFraction = hit.fraction;
    return true;
  }

  physics::Hit ClosestHit;

 private:
  bool IsIgnored(ecs::Entity entity) const {
    return std::ranges::any_of(ignored_, [&](const auto& element) { return element.Entity == entity; });
  }

  ecs::Entity followedCharacter_;
  // Held by reference, so a collector must not outlive the buffer it was given.
  const IgnoredEntities& ignored_;
  glm::vec3 cameraDirection_;
};

// The second column of the matrix is its up axis; world up stands in when that cannot be
// normalized.
glm::vec3 UpOf(const glm::mat4& matrix) { return engine::NormalizeSafe(glm::vec3(matrix[1]), engine::kUp); }

void Steer(const ecs::Context& context, OrbitCamera& orbit, const OrbitCameraControl& control, glm::vec3 up) {
  // PlanarForward was stored under an earlier up direction, so the heading is first rebuilt around
  // the current one.
  glm::quat planar = physics::RotationWithUpPriority(up, orbit.PlanarForward);
  const auto* body = context.world.Find<const physics::CharacterBody>(control.FollowedCharacterEntity);
  if (body && orbit.RotateWithCharacterParent) planar = body->RotationFromParentDuring(context.deltaTime) * planar;

  const glm::vec2 look = control.LookDegreesDelta * orbit.RotationSpeed;
  // The look is added after any turn of the character's parent. With an up of (0, 1, 0) and a
  // look.x of 10, the heading yaws by 10 degrees.
  orbit.PlanarForward = engine::FromEulerDegrees(up * look.x) * (planar * engine::kForward);
  // A positive look.y lowers the angle. Because the stored angle itself is clamped, input beyond a
  // limit does not pile up, and turning back takes effect at once.
  orbit.PitchAngle = engine::Clamp(orbit.PitchAngle - look.y, orbit.MinVAngle, orbit.MaxVAngle);
  orbit.TargetDistance = engine::Clamp(orbit.TargetDistance + control.ZoomDelta * orbit.DistanceMovementSpeed,
                                       orbit.MinDistance, orbit.MaxDistance);
}

/// How far back from the target the camera may go.
float FreeDistance(const ecs::World& world, const OrbitCamera& orbit, ecs::Entity character,
                   const IgnoredEntities& ignored, glm::vec3 target, glm::vec3 forward) {
  const auto& collisionWorld = engine::Get<physics::CollisionWorld>();
  const auto probe = physics::Probe::Sphere(target, orbit.ObstructionRadius, orbit.Filter);
  const float distance = orbit.SmoothedTargetDistance;

  CameraObstructionHitsCollector simulated(character, ignored, forward);
  // The fraction of a hit counts along the whole cast: a distance of 8 with a hit at 0.25 leaves 2
  // free.
  if (!collisionWorld.Cast(probe, -forward * distance, simulated)) return distance;

  const auto* matrix = world.Find<ecs::LocalToWorld>(simulated.ClosestHit.entity);
  if (matrix && orbit.PreventFixedUpdateJitter) {
    // This is a copy, so moving it to the pose of its world matrix leaves the collision world
    // unchanged. The second cast then measures against the obstruction where it is drawn, not
    // where the last physics step put it. If that cast misses, the simulated hit below still
    // counts.
    physics::Body body = collisionWorld.body(simulated.ClosestHit.bodyIndex);
    body.pose = matrix->pose();
    CameraObstructionHitsCollector drawn(character, ignored, forward);
    if (body.Cast(probe, -forward * distance, drawn)) return distance * drawn.ClosestHit.fraction;
  }
  return distance * simulated.ClosestHit.fraction;
}

void OrbitCameraSimulationJob(const ecs::Context& context, OrbitCamera& orbit, const OrbitCameraControl& control,
                              ecs::LocalTransform& local) {
  const auto target = TryGetCameraTargetSimulationWorldTransform(context.world, control.FollowedCharacterEntity);
  if (!target) return;
  // Steer has to run first, since the rotation and position below are built from the values it
  // updates.
  Steer(context, orbit, control, UpOf(*target));
  const glm::quat rotation = CalculateCameraRotation(UpOf(*target), orbit.PlanarForward, orbit.PitchAngle);
  local = {CalculateCameraPosition((*target)[3], rotation, orbit.TargetDistance), rotation};
}

void OrbitCameraLateUpdateJob(const ecs::Context& context, OrbitCamera& orbit, ecs::Entity character,
                              const IgnoredEntities& ignored, ecs::LocalToWorld& matrix) {
  const auto target = TryGetCameraTargetInterpolatedWorldTransform(context.world, character);
  if (!target) return;
  const glm::vec3 center = (*target)[3];
  const glm::quat rotation = CalculateCameraRotation(UpOf(*target), orbit.PlanarForward, orbit.PitchAngle);

  // Closes a share of the gap that depends on sharpness and frame time: with a share of 0.25, a
  // distance of 4 and a goal of 8 give 5.
  const auto ease = [&](float& distance, float goal, float sharpness) {
    distance = glm::mix(distance, goal, physics::SmoothingShare(sharpness, context.deltaTime));
  };
  // This comes before the obstruction test because FreeDistance casts exactly as far as
  // SmoothedTargetDistance.
  ease(orbit.SmoothedTargetDistance, orbit.TargetDistance, orbit.DistanceMovementSharpness);
  if (orbit.ObstructionRadius > 0) {
    const float free = FreeDistance(context.world, orbit, character, ignored, center, rotation * engine::kForward);
    // Compared before ease changes ObstructedDistance. Moving back out uses the outer sharpness,
    // being pushed in the inner one.
    const bool isReceding = free > orbit.ObstructedDistance;
    ease(orbit.ObstructedDistance, free,
         isReceding ? orbit.ObstructionOuterSmoothingSharpness : orbit.ObstructionInnerSmoothingSharpness);
  } else {
    // Keeps the distance current while the test is off, so that a radius set later eases from
    // where the camera really is.
    orbit.ObstructedDistance = orbit.SmoothedTargetDistance;
  }
  matrix.value = engine::Pose{CalculateCameraPosition(center, rotation, orbit.ObstructedDistance), rotation}.ToMatrix();
}

}  // namespace

void OrbitCameraSimulationSystem::OnUpdate(ecs::Context& context) {
  cameras_.ForEach([&](OrbitCamera& orbit, const OrbitCameraControl& control, ecs::LocalTransform& local) {
    OrbitCameraSimulationJob(context, orbit, control, local);
  });
}

void OrbitCameraLateUpdateSystem::OnUpdate(ecs::Context& context) {
  cameras_.ForEach([&](OrbitCamera& orbit, const OrbitCameraControl& control, const IgnoredEntities& ignored,
                       ecs::LocalToWorld& matrix) {
    OrbitCameraLateUpdateJob(context, orbit, control.FollowedCharacterEntity, ignored, matrix);
  });
}

}  // namespace Kestrova
