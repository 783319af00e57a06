/*
 * Holds two leaves apart with impulses at up to eight points. The constructor gathers the points
 * and notes how fast each one closes, so it must run before solving changes the velocities. Solve
 * then builds up impulses, and Settle corrects those same impulses afterwards. Each impulse goes
 * straight into the two motions, so the next point already sees its effect.
 */
#include "engine/physics/dynamics/Contact.h"

#include <algorithm>

namespace engine::physics {
namespace {

/// Points nearer to each other than this are one.
constexpr float kPointSpacing = 0.02f;
/// An overlap this small is left alone, so that a body at rest keeps its contacts.
constexpr float kAllowedOverlap = 0.002f;
/// The share of an overlap that one step removes.
constexpr float kRecoveryRate = 0.4f;
// Keeps a deep overlap from being flung apart: 0.5 deep at a step of 1/60 would otherwise ask for
// a speed of about 12.
constexpr float kMaxRecoverySpeed = 3;
/// Slower impacts do not bounce, or nothing would ever come to rest.
constexpr float kMinBounceSpeed = 1;
/// The points of a contact load each other, so they are gone over repeatedly even if the step has one iteration.
constexpr int kPassesOverPoints = 6;

}  // namespace

Contact::Contact(Motion& body, const Leaf& leaf, Motion& obstacle, const Leaf& obstacleLeaf,
                 const Separation& separation, float margin)
    : body_(&body),
      obstacle_(&obstacle),
      normal_(separation.normal),
      friction_(std::sqrt(leaf.material.friction * obstacleLeaf.material.friction)),
      restitution_(std::max(leaf.material.restitution, obstacleLeaf.material.restitution)) {
  const glm::vec3 bodySurface = separation.position + normal_ * separation.distance;
  // The nearest point goes in first, so it keeps its place when corners lie close to it or fill
  // the list.
  AddPoint(bodySurface, separation.distance);
  AddCorners(leaf.shape, obstacleLeaf.shape, separation.position, normal_, margin);
  AddCorners(obstacleLeaf.shape, leaf.shape, bodySurface, -normal_, margin);
}

void Contact::AddPoint(glm::vec3 position, float gap) {
  const auto isSame = [&](const Point& point) {
    // Only the distance across the normal counts, so a corner and the surface point opposite it
    // are one.
    return glm::length(ProjectOnPlane(point.position - position, normal_)) < kPointSpacing;
  };
  if (points_.full() || std::ranges::any_of(points_, isSame)) return;
  Point point{position, gap};
  point.approachSpeed = -glm::dot(RelativeVelocity(point), normal_);
  points_.push_back(point);
}

void Contact::AddCorners(const Shape& shape, const Shape& other, glm::vec3 otherSurface, glm::vec3 otherNormal,
                         float margin) {
  for (const glm::vec3& corner : CornersOf(shape)) {
    const glm::vec3 position = corner - otherNormal * RadiusOf(shape);
    const float gap = glm::dot(position - otherSurface, otherNormal);
    if (gap > margin) continue;
    // Drops the corner onto the other's surface and checks that the other is really there. Without
    // this, a corner that hangs past a ledge would hold the body up.
    const bool isOverOther = Separate(Capsule::Sphere(position - otherNormal * gap, 0), other).distance < kPointSpacing;
    if (isOverOther) AddPoint(position, gap);
  }
}

void Contact::Solve(float deltaTime) {
  Repeat([&](Point& point) {
    const float excess = std::max(-point.gap - kAllowedOverlap, 0.0f);
    const float recoverySpeed = std::min(excess * kRecoveryRate / deltaTime, kMaxRecoverySpeed);
    // An open gap gives a negative parting speed, which lets the bodies close just that gap: 0.01
    // at a step of 1/60 allows 0.6. An overlap of 0.012 asks for 0.01 * 0.4 * 60 = 0.24 apart.
    SolveNormal(point, point.gap > 0 ? -point.gap / deltaTime : recoverySpeed);
    // Comes after the normal impulse, which sets its limit.
    SolveFriction(point);
  });
}

void Contact::Settle() {
  Repeat([&](Point& point) {
    if (point.impulse == 0) return;
    // The new target also takes back the speed that Solve added to ease an overlap. Closing at 4
    // with a restitution of 0.5 parts at 2.
    SolveNormal(point, point.approachSpeed > kMinBounceSpeed ? point.approachSpeed * restitution_ : 0);
  });
}

bool Contact::isPressed() const {
  return std::ranges::any_of(points_, [](const Point& point) { return point.impulse > 0; });
}

void Contact::Repeat(FunctionRef<void(Point&)> solve) {
  for (int passes = points_.size() > 1 ? kPassesOverPoints : 1; passes > 0; --passes) {
    for (Point& point : points_) solve(point);
  }
}

void Contact::SolveNormal(Point& point, float partingSpeed) {
  const float missingSpeed = partingSpeed - glm::dot(RelativeVelocity(point), normal_);
  // The sum is clamped, not the single correction, so a later pass can take back an earlier push
  // but never pull. From 5, a correction of -2 leaves 3, and one of -8 leaves 0 and applies -5.
  const float total = std::max(point.impulse + missingSpeed * MassAlong(point, normal_), 0.0f);
  Apply(point, normal_ * (total - point.impulse));
  point.impulse = total;
}

void Contact::SolveFriction(Point& point) {
  const glm::vec3 slip = ProjectOnPlane(RelativeVelocity(point), normal_);
  const glm::vec3 wanted = point.frictionImpulse - slip * MassAlong(point, NormalizeSafe(slip));
  // With a friction of 0.5 and a normal impulse of 4, the points resist slip with at most 2.
  const glm::vec3 total = ClampLength(wanted, friction_ * point.impulse);
  Apply(point, total - point.frictionImpulse);
  point.frictionImpulse = total;
}

glm::vec3 Contact::RelativeVelocity(const Point& point) const {
  return body_->VelocityAt(point.position) - obstacle_->VelocityAt(point.position);
}

float Contact::MassAlong(const Point& point, glm::vec3 direction) const {
  // At least one of the two must be movable, or this divides by zero.
  return 1 / (body_->InverseMassAt(point.position, direction) + obstacle_->InverseMassAt(point.position, direction));
}

void Contact::Apply(const Point& point, glm::vec3 impulse) {
  body_->ApplyImpulse(impulse, point.position);
  obstacle_->ApplyImpulse(-impulse, point.position);
}

}  // namespace engine::physics
