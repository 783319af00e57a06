#include <algorithm>

#include "engine/physics/character/CharacterController.h"
#include "engine/physics/dynamics/Interpolation.h"
#include "engine/physics/dynamics/Motion.h"

// The controller's dealings with what is in the way.
namespace engine::physics {
namespace {

/// Speeds below this are rounding.
constexpr float kStill = 1e-3f;

bool RunsInto(glm::vec3 velocity, glm::vec3 normal) { return glm::dot(velocity, normal) < -kStill; }

/// A way apart for two that stand in one spot. Each finds the opposite of the other's, and each pair its own.
glm::vec3 PartingDirection(ecs::Entity self, ecs::Entity other, glm::vec3 up) {
  constexpr float kGoldenAngle = 2.39996f;
  const glm::vec3 across = NormalizeSafe(glm::cross(up, kForward), kRight);
  const glm::vec3 direction = glm::angleAxis(kGoldenAngle * (self.index + other.index), up) * across;
  return self < other ? direction : -direction;
}

}  // namespace

void CharacterController::Move() {
  if (!IsFinite(velocity())) velocity() = {};
  PartFromCharacters();
  LeaveOverlaps();
  SweepAndSlide();
  PushDynamicBodies();
  if (auto* interpolation = world_.Find<Interpolation>(entity_)) interpolation->to = transform_.pose();
}

// Characters move at the same time, each seeing the others where they stood, so two can step into one gap. Both then
// see the same overlap, and each gives way by half.
void CharacterController::PartFromCharacters() {
  const glm::vec3 up = body_.groundingUp;
  glm::vec3 push;
  float deepest = 0;
  SurroundingsAlong(position(), {}).ForEachWithin(0, position(), [&](const Hit& hit) {
    if (!IsKind(hit, BodyKind::Character)) return;
    const glm::vec3 away = ProjectOnPlane(position() - collisionWorld_.body(hit.bodyIndex).pose.position, up);
    const float distance = glm::length(away);
    push -= hit.fraction * (distance > kStill ? away / distance : PartingDirection(entity_, hit.entity, up));
    deepest = std::max(deepest, -hit.fraction);
    Record(BeginHit(hit, false));
  });
  if (deepest == 0) return;
  Shift(ClampLength(push, deepest) / 2.0f, [this](const Hit& hit) { return !IsKind(hit, BodyKind::Character); });
}

// Dynamic bodies are left to the solver, which pushes them out of the character.
void CharacterController::LeaveOverlaps() {
  // Of the bodies that it leaves, or of those of one kind only.
  const auto deepestWithin = [this](float distance, std::optional<BodyKind> only) {
    std::optional<Hit> deepest;
    SurroundingsAlong(position(), {}).ForEachWithin(distance, position(), [&](const Hit& hit) {
      if (IsKind(hit, BodyKind::Character) || IsKind(hit, BodyKind::Dynamic)) return;
      if (only && !IsKind(hit, *only)) return;
      if (!deepest || hit.fraction < deepest->fraction) deepest = hit;
    });
    return deepest;
  };
  for (int iteration = 0; iteration < properties_.maxOverlapIterations; ++iteration) {
    const std::optional<Hit> deepest = deepestWithin(properties_.skin / 2, std::nullopt);
    if (!deepest) return;
    position() += deepest->normal * (properties_.skin - deepest->fraction);
    Record(BeginHit(*deepest, IsWalkable(deepest->normal)));
  }
  // Still inside a moving body, it is caught between that and something that holds: the way out is over the top.
  if (const std::optional<Hit> pusher = deepestWithin(0, BodyKind::Kinematic)) ClimbOver(*pusher);
}

void CharacterController::ClimbOver(const Hit& pusher) {
  const glm::vec3 up = body_.groundingUp;
  const float reach = collider_.bounds().size().y * transform_.scale + properties_.skin;
  const glm::vec3 above = position() + up * reach;
  const std::optional<Hit> top = Sweep(above, -up * reach);
  // Something lies on the pusher, or over her: she stays.
  if (!top || top->entity != pusher.entity || top->fraction <= 0 || !IsWalkable(top->normal)) return;
  position() = above - up * (reach * top->fraction);
  Record(BeginHit(*top, true));
}

void CharacterController::SweepAndSlide() {
  Slide slide{.timeLeft = deltaTime_, .startVelocity = velocity()};
  for (int iteration = 0; iteration < properties_.maxSweepIterations; ++iteration) {
    const glm::vec3 displacement = velocity() * slide.timeLeft;
    if (displacement == glm::vec3()) return;
    const std::optional<Hit> hit = Sweep(position(), displacement);
    position() += displacement * (hit ? hit->fraction : 1);
    if (!hit) return;

    slide.timeLeft *= 1 - hit->fraction;
    const CharacterHit met = BeginHit(*hit, IsGroundedOnHit(*hit, Encounter::Movement));
    OnMovementHit(met, slide);
    Record(met);
  }
}

void CharacterController::OnMovementHit(const CharacterHit& hit, Slide& slide) {
  if (body_.isGrounded && !hit.isGround && TryStepUp(hit, slide)) return;
  ProjectVelocityOnHits(hit, slide);
}

void CharacterController::ProjectVelocityOnHits(const CharacterHit& hit, Slide& slide) {
  if (hit.isGround) return StandOn(hit);

  const bool staysOnGround = body_.isGrounded && settings_.constrainVelocityToGroundPlane;
  const glm::vec3 ground = body_.groundHit.normal;
  const glm::vec3 normal = staysOnGround ? NormalizeSafe(ProjectOnPlane(hit.normal, ground), hit.normal) : hit.normal;
  const auto findObstruction = [&] {
    return std::ranges::find_if(slide.obstructions, [&](glm::vec3 earlier) { return RunsInto(velocity(), earlier); });
  };

  // One surface leaves a plane to move in, two leave their crease, and three leave nothing.
  velocity() = ProjectOnPlane(velocity(), normal);
  if (const glm::vec3* second = findObstruction(); second != slide.obstructions.end()) {
    velocity() = Project(velocity(), glm::cross(normal, *second));
  }
  const bool isTurnedBack = body_.isGrounded && glm::dot(velocity(), slide.startVelocity) <= 0;
  const bool isCornered = findObstruction() != slide.obstructions.end() || slide.obstructions.full();
  if (isTurnedBack || isCornered || glm::length(velocity()) < kStill) {
    velocity() = {};
  } else {
    slide.obstructions.push_back(normal);
  }
}

// The sweep has treated these bodies as walls. As in a collision without bounce, both go on at a common speed instead.
void CharacterController::PushDynamicBodies() {
  for (const CharacterHit& hit : hits_) {
    if (hit.isGround || !IsKind(hit, BodyKind::Dynamic)) continue;
    const Motion other = Motion::Of(world_, collisionWorld_.body(hit.bodyIndex));
    const glm::vec3 direction = -hit.normal;
    const float speed = glm::dot(hit.velocityBefore, direction);
    const float closingSpeed = speed - glm::dot(other.VelocityAt(hit.position), direction);
    float inverseMass = IsSet(properties_.mass) ? 1 / properties_.mass : 0;
    float otherInverseMass = other.InverseMassAt(hit.position, direction);
    OverrideDynamicHitMasses(hit, inverseMass, otherInverseMass);
    if (!IsSet(inverseMass + otherInverseMass)) continue;

    const float impulse = std::max(closingSpeed, 0.0f) / (inverseMass + otherInverseMass);
    impulses_.push_back({hit.entity, direction * impulse, hit.position});
    const float regained = speed - impulse * inverseMass - glm::dot(velocity(), direction);
    if (regained > 0) velocity() += ProjectOnPlane(direction * regained, body_.groundingUp);
  }
}

bool CharacterController::IsObstructed(glm::vec3 displacement) {
  const std::optional<Hit> hit = Sweep(position(), displacement);
  return hit && !IsGroundedOnHit(*hit, Encounter::Movement);
}

}  // namespace engine::physics
