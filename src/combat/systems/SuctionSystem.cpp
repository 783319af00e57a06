/*
 * Sums the pull of all fields on each body and moves the body by writing its transform. Release
 * first lets go of the bodies held in the last frame and zeroes their sums, Collect lets each
 * field add to the bodies that it touches, and Apply integrates the totals. A switched-on
 * SuctionTargetVelocity marks a body as held and carries its sum from one step to the next. With
 * no time passed, bodies are released but not taken again, which also keeps deltaTime from being a
 * zero divisor.
 */
#include "combat/systems/SuctionSystem.h"

#include "combat/components/EffectTarget.h"
#include "combat/components/SimulationEvent.h"
#include "engine/ecs/Hierarchy.h"
#include "engine/physics/character/CharacterBody.h"
#include "engine/physics/dynamics/Motion.h"
#include "framework/Math.h"

namespace Kestrova {
namespace {

using engine::IsSet;

/// How much of the pull and the turning is left at a distance from the centre.
float Strength(const Suction& field, float distance) {
  // With minDistance 2 and maxDistance 10, a body at 1 feels full strength, at 5 half, and from 10
  // on none. An unset maxDistance means no falloff.
  if (distance < field.minDistance || !IsSet(field.maxDistance)) return 1;
  return std::max(1 - distance / field.maxDistance, 0.f);
}

/// Toward the centre. It never carries a body across the ring at `minDistance`.
float RadialSpeed(const Suction& field, float distance, float deltaTime) {
  // Dividing the gap by the step gives the speed that just closes it: 0.1 away with a step of 0.02
  // allows at most 5, even if linearSpeed is 8. Inside the ring the gap is negative and the body
  // is pushed outward.
  const float gap = distance - field.minDistance;
  const float speed = std::fmin(std::abs(gap) / deltaTime, field.linearSpeed);
  return gap < 0 ? -speed : speed;
}

/// The turn toward a direction, by at most `maxAngle`, in the body's own frame.
glm::vec3 TurnToFace(glm::quat rotation, glm::vec3 direction, float maxAngle) {
  const glm::quat facing = engine::LookRotationSafe(direction);
  // A quaternion and its negation are the same rotation, so the absolute value picks the shorter
  // turn. A zero angle must leave before the division below. With a maxAngle of 0.1 and an angle
  // of 0.4, the slerp goes a quarter of the way.
  const float angle = 2 * std::acos(engine::Clamp01(std::abs(glm::dot(rotation, facing))));
  if (!IsSet(angle)) return {};
  return Math::ToAngular(glm::inverse(rotation) * glm::slerp(rotation, facing, std::fmin(maxAngle, angle) / angle));
}

void Hold(ecs::World& world, const Suction& field, glm::vec3 center, ecs::Entity body, float deltaTime) {
  auto* sum = world.Find<SuctionTargetVelocity>(body);
  const auto* transform = world.Find<const ecs::LocalTransform>(body);
  // Only a body that has an EffectTarget which is switched off counts as dead; one without the
  // component can still be held.
  const bool isDead = world.Has<EffectTarget>(body) && !world.IsOn<EffectTarget>(body);
  if (!sum || !transform || isDead) return;

  const glm::vec3 way = engine::ProjectOnPlane(center - transform->position, engine::kUp);
  // Height is ignored, so a body straight above or below the centre has no direction to be pulled
  // in, and dividing by its distance would fail.
  if (!IsSet(engine::LengthSquared(way))) return;
  const float distance = glm::length(way);
  const glm::vec3 inward = way / distance;
  // The columns make x of tangentSpeed point inward, y up and z around the centre.
  const glm::mat3 radialFrame(inward, engine::kUp, glm::cross(inward, engine::kUp));
  const glm::vec3 turn = TurnToFace(transform->rotation, inward, field.angularSpeed * deltaTime);
  const float strength = Strength(field, distance);

  // Fields run in parallel and may hold the same body, so their shares are added atomically. The
  // tangent part is not weakened by distance.
  Math::InterlockedAdd(sum->tangent, radialFrame * field.tangentSpeed);
  Math::InterlockedAdd(sum->linear, inward * (RadialSpeed(field, distance, deltaTime) * strength));
  // The turn is an angle for this step, and Apply multiplies by deltaTime again, hence the
  // division.
  Math::InterlockedAdd(sum->angular, turn * (strength / deltaTime));
  world.Switch<SuctionTargetVelocity>(body, true);
}

}  // namespace

void SuctionSystem::OnUpdate(ecs::Context& context) {
  Release(context.world);
  if (!IsSet(context.deltaTime)) return;
  Collect(context.world, context.deltaTime);
  Apply(context.world, context.deltaTime);
}

void SuctionSystem::Release(ecs::World& world) const {
  held_.ParallelForEach([&](ecs::Entity entity, SuctionTargetVelocity& sum, physics::Velocity& velocity,
                            physics::CharacterBody* character) {
    // The body leaves with only the tangent part of its motion. If a field takes it again in this
    // frame, Apply clears velocity once more.
    velocity = {};
    (character ? character->relativeVelocity : velocity.linear) = sum.tangent;
    sum = {};
    world.Switch<physics::CharacterBody>(entity, true);
    world.Switch<SuctionTargetVelocity>(entity, false);
  });
}

void SuctionSystem::Collect(ecs::World& world, float deltaTime) const {
  fields_.ParallelForEach([&](ecs::Entity entity, const Suction& field) {
    const auto* contacts = ecs::FindNearest<SimulationEvent>(world, entity);
    if (!contacts) return;
    const glm::vec3 center = engine::TransformPoint(ecs::ComputeLocalToWorld(world, entity), field.center);
    for (const SimulationEvent& contact : *contacts) Hold(world, field, center, contact.entity, deltaTime);
  });
}

void SuctionSystem::Apply(ecs::World& world, float deltaTime) const {
  held_.ParallelForEach([&](ecs::Entity entity, const SuctionTargetVelocity& sum, ecs::LocalTransform& transform,
                            physics::Velocity& velocity, const physics::Mass* mass) {
    const bool isCharacter = world.Has<physics::CharacterBody>(entity);
    // A character turns about its origin, other bodies about their centre of mass if they have
    // one.
    const glm::vec3 pivot = mass && !isCharacter ? mass->center : glm::vec3();
    const auto [position, rotation] =
        physics::Integrate(transform.pose(), {sum.linear + sum.tangent, sum.angular}, deltaTime, pivot);
    transform.position = position;
    transform.rotation = rotation;
    // The transform already holds this step's movement, so a remaining velocity would move the
    // body a second time.
    velocity = {};
    if (!isCharacter) return;

    // Interpolation has drawn it already, and nothing else will in this frame.
    world.Set(entity, ecs::LocalToWorld{transform.ToMatrix()});
    world.Switch<physics::CharacterBody>(entity, false);
  });
}

}  // namespace Kestrova
