/*
 * Keeps a character's state from step to step and gives its moves a way to sweep through the
 * world. Initialize comes first, as it clears the old hits and sets the step length and the up.
 * Velocity is held relative to the parent, so UpdateParent converts it when the parent changes.
 * Sweeps share one gathered set of surroundings, which is refilled when a path leaves it.
 */
#include "engine/physics/character/CharacterController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/dynamics/Interpolation.h"

namespace engine::physics {
namespace {

/// Room for the change of velocity that comes after the surroundings were gathered.
constexpr float kGatherSlack = 0.05f;
/// Reserved once, so that a character in a crowd does not grow its buffers step by step.
constexpr std::size_t kUsualHits = 24;

/// The part of a rotation that turns about the axis.
glm::quat TwistAbout(glm::quat rotation, glm::vec3 axis) {
  // Keeping w and only the vector part along the axis drops any tilt: tipping about a level axis
  // leaves no turn about the up.
  return glm::normalize(glm::quat(rotation.w, Project({rotation.x, rotation.y, rotation.z}, axis)));
}

}  // namespace

// Holds references into the entity's components, which must stay in place while the controller
// lives. A slope limit of 60 degrees becomes a least cosine of 0.5, which a dot product can be
// tested against.
CharacterController::CharacterController(ecs::World& world, ecs::Entity entity, const StepAndSlopeSettings& settings)
    : world_(world),
      collisionWorld_(Get<CollisionWorld>()),
      settings_(settings),
      entity_(entity),
      transform_(world.Get<ecs::LocalTransform>(entity)),
      collider_(world.Get<const Collider>(entity)),
      body_(world.Get<CharacterBody>(entity)),
      properties_(world.Get<const CharacterProperties>(entity)),
      hits_(world.Get<CharacterHit>(entity)),
      impulses_(world.Get<DeferredImpulse>(entity)),
      leastGroundCosine_(std::cos(glm::radians(properties_.maxSlopeAngle))) {}

void CharacterController::Initialize(float deltaTime) {
  deltaTime_ = deltaTime;
  hits_.clear();
  hits_.reserve(kUsualHits);
  body_.wasGrounded = body_.isGrounded;
  body_.rotationFromParent = {};
  body_.lastStepLength = deltaTime;
  if (!IsFinite(velocity())) velocity() = {};
  UpdateGroundingUp();
  // Taken before anything moves the character, so that it holds the old pose; Move sets the other
  // end.
  if (auto* interpolation = world_.Find<Interpolation>(entity_)) *interpolation = Interpolation::At(transform_.pose());
}

void CharacterController::UpdateGroundingUp() { body_.groundingUp = NormalizeSafe(transform_.rotation * kUp, kUp); }

bool CharacterController::CanCollideWithHit(const Hit& hit) const { return hit.material.isSolid(); }

void CharacterController::MoveWithParent() {
  const auto* platform = world_.Find<const MovingPlatform>(body_.parent);
  if (!platform) return;
  const glm::vec3 carry = platform->lastMove.TransformPoint(position()) - position();
  // The platform must not block the ride that it gives; other things still do.
  Shift(carry, [&](const Hit& hit) { return hit.entity != body_.parent; });
  body_.parentVelocity = carry / deltaTime_;
  body_.rotationFromParent = TwistAbout(platform->lastMove.rotation, body_.groundingUp);
}

void CharacterController::UpdateParent() {
  const auto* platform = body_.isGrounded ? world_.Find<const MovingPlatform>(body_.groundHit.entity) : nullptr;
  const ecs::Entity parent = platform ? body_.groundHit.entity : ecs::Entity();
  if (parent == body_.parent) return;

  // Back to world velocity, before the old parent's share is overwritten. Walking at 2 along a
  // platform that moves at 3, then leaving it, gives 2 + 3 - 0 = 5.
  velocity() += body_.parentVelocity;
  body_.parent = parent;
  body_.parentVelocity =
      platform ? (platform->lastMove.TransformPoint(position()) - position()) / deltaTime_ : glm::vec3();
  velocity() -= body_.parentVelocity;
  // The change of parent can leave a speed into the ground, as on a rising lift.
  if (body_.isGrounded) velocity() = ProjectOnPlane(velocity(), body_.groundHit.normal);
}

void CharacterController::UpdateStatefulHits() {
  using enum StatefulHit::State;
  auto& states = world_.Get<StatefulHit>(entity_);
  states.reserve(kUsualHits);
  std::erase_if(states, [](const StatefulHit& stateful) { return stateful.state == Exit; });
  // Each counts as ended until a hit says otherwise. A second hit on the same entity finds Enter
  // or Stay and changes nothing, so a new contact stays Enter.
  for (StatefulHit& stateful : states) stateful.state = Exit;
  for (const CharacterHit& hit : hits_) {
    const auto known = std::ranges::find(states, hit.entity, &StatefulHit::entity);
    if (known == states.end()) {
      states.push_back({hit.entity, Enter});
    } else if (known->state == Exit) {
      known->state = Stay;
    }
  }
}

CharacterHit CharacterController::BeginHit(const Hit& hit, bool isGround) const {
  return {hit, isGround, body_.isGrounded, body_.isGrounded, velocity(), velocity()};
}

void CharacterController::Record(CharacterHit hit) {
  hit.isGrounded = body_.isGrounded;
  hit.velocityAfter = velocity();
  hits_.push_back(hit);
}

const Surroundings& CharacterController::SurroundingsAlong(glm::vec3 from, glm::vec3 displacement) {
  // The region is a box, so with both ends inside it the straight path is too.
  if (surroundings_.Covers(from) && surroundings_.Covers(from + displacement)) return surroundings_;
  // The margin lets later sweeps of the step reuse the set: a speed of 6 over 0.02 adds 0.12 to
  // the slack.
  const Bounds positions =
      Swept({from, from}, displacement).Expanded(glm::length(velocity()) * deltaTime_ + kGatherSlack);
  const Probe self = Probe(collider_, {from, transform_.rotation}, transform_.scale).Ignoring(entity_);
  surroundings_.Gather(collisionWorld_, self, positions, properties_.skin,
                       [this](const Hit& hit) { return CanCollideWithHit(hit); });
  return surroundings_;
}

std::optional<Hit> CharacterController::Sweep(glm::vec3 from, glm::vec3 displacement) {
  return Sweep(from, displacement, [](const Hit&) { return true; });
}

std::optional<Hit> CharacterController::Sweep(glm::vec3 from, glm::vec3 displacement, HitFilter accepts) {
  return SurroundingsAlong(from, displacement).Sweep(from, displacement, accepts);
}

// For moves that are not the character's own: they leave its velocity and its hits alone.
void CharacterController::Shift(glm::vec3 displacement, HitFilter blocks) {
  // The second try spends what is left along the surface met; whatever is blocked again is
  // dropped.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const std::optional<Hit> hit = Sweep(position(), displacement, blocks);
    position() += displacement * (hit ? hit->fraction : 1);
    if (!hit) return;
    displacement = ProjectOnPlane(displacement * (1 - hit->fraction), hit->normal);
  }
}

}  // namespace engine::physics
