#include "engine/physics/character/CharacterController.h"
#include "engine/physics/character/Steering.h"

// The controller's dealings with ground, slopes and steps.
namespace engine::physics {
namespace {

/// How far from an edge its top and its foot are looked for.
constexpr float kEdgeClearance = 0.02f;
/// A true point would find no clear normal on the seams of a mesh.
constexpr float kPointRadius = 0.002f;
/// Any faster away from a surface, and an airborne character is leaving it.
constexpr float kLeavingSpeed = 0.01f;

}  // namespace

void CharacterController::DetectGround() {
  const float touching = 2 * properties_.skin;
  const float depth = body_.isGrounded ? std::max(properties_.groundSnapDistance, touching) : touching;
  std::optional<Hit> ground = ProbeGround(depth);
  if (!ground) return body_.Unground();

  position() -= body_.groundingUp * (depth * ground->fraction);
  // On the edge of a step, the character walks as it will on its top.
  if (!IsWalkable(ground->normal)) ground->normal = FindStepTop(*ground).value_or(*ground).normal;
  const CharacterHit hit = BeginHit(*ground, true);
  StandOn(hit);
  Record(hit);
}

std::optional<Hit> CharacterController::ProbeGround(float depth) {
  const glm::vec3 down = -body_.groundingUp * depth;
  const auto isGround = [this](const Hit& hit) { return IsGroundedOnHit(hit, Encounter::GroundProbe); };
  const std::optional<Hit> first = Sweep(position(), down);
  if (!first || isGround(*first)) return first;

  // At the foot of a steep slope, the floor may be met a hair later than the slope.
  std::optional<Hit> ground = Sweep(position(), down, isGround);
  if (!ground || (ground->fraction - first->fraction) * depth > 2 * properties_.skin) return std::nullopt;
  ground->fraction = first->fraction;
  return ground;
}

void CharacterController::StandOn(const Hit& ground) {
  // Landing loses the speed of the fall. On the ground, a change of slope keeps the pace.
  if (!body_.isGrounded) velocity() = ProjectOnPlane(velocity(), body_.groundingUp);
  velocity() = ReorientOnPlane(velocity(), ground.normal, body_.groundingUp);
  body_.isGrounded = true;
  body_.groundHit = ground;
}

bool CharacterController::IsGroundedOnHit(const Hit& hit, Encounter encounter) const {
  if (!body_.isGrounded) {
    const bool isLeaving =
        glm::dot(velocity(), hit.normal) > kLeavingSpeed && glm::dot(velocity(), body_.groundingUp) > 0;
    return !isLeaving && IsWalkable(hit.normal);
  }
  // One may land on another's head, but a crowd does not climb its smaller members.
  if (IsKind(hit, BodyKind::Character) && hit.entity != body_.groundHit.entity) return false;
  return IsWalkable(hit.normal) || (encounter == Encounter::GroundProbe && IsEdgeOfStep(hit));
}

bool CharacterController::IsWalkable(glm::vec3 normal) const {
  return glm::dot(normal, body_.groundingUp) >= leastGroundCosine_;
}

float CharacterController::HeightAboveFeet(glm::vec3 point) const {
  return glm::dot(point - position(), body_.groundingUp) - collider_.bounds().min.y * transform_.scale;
}

std::optional<Hit> CharacterController::CastPoint(glm::vec3 from, glm::vec3 displacement) const {
  const auto isScenery = [this](const Hit& hit) { return !IsKind(hit, BodyKind::Character) && CanCollideWithHit(hit); };
  const Probe point = Probe::Sphere(from, kPointRadius, collider_.filter()).Ignoring(entity_);
  return collisionWorld_.FirstHit(point, displacement, isScenery);
}

std::optional<Hit> CharacterController::FindGroundBelow(glm::vec3 point, float depth) const {
  const std::optional<Hit> hit = CastPoint(point, -body_.groundingUp * depth);
  return hit && hit->fraction > 0 && IsWalkable(hit->normal) ? hit : std::nullopt;
}

std::optional<Hit> CharacterController::FindStepTop(const Hit& edge) const {
  if (!settings_.stepHandling || IsKind(edge, BodyKind::Character) || IsKind(edge, BodyKind::Dynamic)) return {};
  const float headroom = settings_.maxStepHeight + properties_.skin - HeightAboveFeet(edge.position);
  if (headroom <= 0) return {};

  const glm::vec3 above = edge.position + body_.groundingUp * headroom;
  const glm::vec3 inward = -NormalizeSafe(ProjectOnPlane(edge.normal, body_.groundingUp));
  for (const float distance : {kEdgeClearance, settings_.extraStepCheckDistance}) {
    if (const auto top = FindGroundBelow(above + inward * distance, headroom + kEdgeClearance)) return top;
  }
  return {};
}

bool CharacterController::IsEdgeOfStep(const Hit& edge) const {
  if (!FindStepTop(edge)) return false;
  const glm::vec3 outward = NormalizeSafe(ProjectOnPlane(edge.normal, body_.groundingUp));
  const auto hasFootAt = [&](float distance) {
    return FindGroundBelow(edge.position + outward * distance, settings_.maxStepHeight + kEdgeClearance).has_value();
  };
  return hasFootAt(kEdgeClearance) || hasFootAt(settings_.characterWidth / 2);
}

bool CharacterController::TryStepUp(const Hit& edge, Slide& slide) {
  const std::optional<Hit> top = FindStepTop(edge);
  if (!top) return false;
  const glm::vec3 lift = body_.groundingUp * (HeightAboveFeet(top->position) + properties_.skin);
  if (Sweep(position(), lift)) return false;

  const glm::vec3 stride = ProjectOnPlane(velocity(), body_.groundingUp) * slide.timeLeft;
  const std::optional<Hit> ahead = Sweep(position() + lift, stride);
  const float progress = ahead ? ahead->fraction : 1;
  if (progress == 0) return false;

  position() += lift + stride * progress;
  const std::optional<Hit> below = Sweep(position(), -lift);
  position() -= lift * (below ? below->fraction : 1);
  slide.timeLeft *= 1 - progress;
  StandOn(*top);
  return true;
}

void CharacterController::PreventGroundingBeforeSlopeChange(float verticalOffset, float depth, float furtherAhead) {
  if (!body_.isGrounded || !(settings_.preventGroundingTowardNoGround || settings_.hasMaxDownwardSlopeChange)) return;
  const glm::vec3 heading = NormalizeSafe(velocity());
  if (heading == glm::vec3()) return;

  const Hit& ground = body_.groundHit;
  const glm::vec3 start = ground.position + body_.groundingUp * verticalOffset;
  const float stride = glm::length(velocity()) * deltaTime_;
  const float drop = verticalOffset + depth + (settings_.stepHandling ? settings_.maxStepHeight : 0);
  std::optional<Hit> next = CastPoint(start + heading * stride, -body_.groundingUp * drop);
  if (!next) {
    // A steep descent is further down than that, and a wall or a rise hides whatever lies beyond it.
    const glm::vec3 reach = heading * (stride + furtherAhead);
    if (CastPoint(start, reach)) return;
    const float steepestDrop = glm::length(reach) * std::tan(glm::radians(std::min(properties_.maxSlopeAngle, 80.0f)));
    next = FindGroundBelow(start + reach, drop + steepestDrop);
  }

  if (!next) {
    if (settings_.preventGroundingTowardNoGround) body_.Unground();
  } else if (settings_.hasMaxDownwardSlopeChange && next->fraction > 0 && glm::dot(next->normal, heading) > 0) {
    const float leastCosine = std::cos(glm::radians(settings_.maxDownwardSlopeChange));
    if (glm::dot(next->normal, ground.normal) < leastCosine) body_.Unground();
  }
}

void CharacterController::PushGround(glm::vec3 gravity) {
  const Hit& ground = body_.groundHit;
  if (!body_.isGrounded || !ground.entity || !IsKind(ground, BodyKind::Dynamic)) return;
  impulses_.push_back({ground.entity, gravity * (properties_.mass * deltaTime_), ground.position});
}

}  // namespace engine::physics
