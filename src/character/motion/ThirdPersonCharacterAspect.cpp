/*
 * Moves and turns a character by its command. PhysicsUpdate runs one step of the controller, in
 * which HandleVelocityControl sets the velocity through Walk or Fly before Move uses it.
 * VariableUpdate turns the character separately, working on its arguments alone. Both consult the
 * stand times, which suppress walking and turning but leave jumping possible.
 */
#include "character/motion/ThirdPersonCharacterAspect.h"

#include "combat/components/SimulationEvent.h"
#include "engine/physics/character/Steering.h"

namespace Kestrova {
namespace {

// Where the ground ahead is looked for.
constexpr float kSlopeProbeHeight = 0.05f;
constexpr float kSlopeProbeDepth = 0.05f;
constexpr float kSlopeProbeAhead = 0.25f;

}  // namespace

ThirdPersonCharacterAspect::ThirdPersonCharacterAspect(const ecs::Context& context, ecs::Entity entity,
                                                       ThirdPersonCharacterComponent& settings,
                                                       ThirdPersonCharacterControl& control, StandTimes& standTimes,
                                                       const ThirdPersionCharacterGravityFactor* gravityFactor)
    : CharacterController(context.world, entity, settings.StepAndSlopeHandling),
      context_(context),
      settings_(settings),
      control_(control),
      standTimes_(standTimes),
      gravity_(settings.Gravity * (gravityFactor ? gravityFactor->value : 1)) {}

// The order matters: the choice between Walk and Fly needs the result of DetectGround, Move needs
// the finished velocity, and ReportHits needs the hits of the whole step.
void ThirdPersonCharacterAspect::PhysicsUpdate() {
  Initialize(context_.deltaTime);
  MoveWithParent();
  DetectGround();
  HandleVelocityControl();
  PreventGroundingBeforeSlopeChange(kSlopeProbeHeight, kSlopeProbeDepth, kSlopeProbeAhead);
  PushGround(gravity_);
  Move();
  UpdateParent();
  UpdateStatefulHits();
  ReportHits();
}

void ThirdPersonCharacterAspect::VariableUpdate(const ecs::Context& context, glm::quat& rotation,
                                                const physics::CharacterBody& body,
                                                const ThirdPersonCharacterComponent& settings,
                                                const ThirdPersonCharacterControl& control, StandTimes& standTimes,
                                                const ThirdPersonCharacterLookAt* lookAt) {
  // Leaves before the parent's rotation is applied, so a standing character does not turn with its
  // parent either.
  if (ThirdPersonCharacterStandTime::IsStand(context.elapsedTime, standTimes)) return;
  rotation = body.RotationFromParentDuring(context.deltaTime) * rotation;
  const bool isLooking = lookAt && IsFacing(lookAt->direction);
  // A look direction wins over the move vector. One left at kNoFacing has a squared length of 0
  // and counts as absent.
  const glm::vec3 facing = isLooking ? lookAt->direction * engine::kForward : control.MoveVector;
  rotation = physics::TurnToward(rotation, facing, settings.RotationSharpness, context.deltaTime);
}

// One shared bit is enough to pass through: ignored tags 0b0110 let a body tagged 0b0100 through,
// but not one tagged 0b1000. With no ignored tags the body is not looked up.
bool ThirdPersonCharacterAspect::CanCollideWithHit(const physics::Hit& hit) const {
  const std::uint8_t ignored = settings_.IgnoredPhysicsTags;
  return hit.material.isSolid() && !(ignored && (ignored & collisionWorld().body(hit.bodyIndex).collider.tags));
}

void ThirdPersonCharacterAspect::HandleVelocityControl() {
  // Clears the movement but not `Jump`, so a jump still works during a stand window.
  if (ThirdPersonCharacterStandTime::IsStand(context_.elapsedTime, standTimes_)) control_.MoveVector = {};
  if (body().parent) {
    // The command and the velocity turn along with the parent, so a character keeps its course
    // relative to a turning platform.
    control_.MoveVector = body().rotationFromParent * control_.MoveVector;
    body().relativeVelocity = body().rotationFromParent * body().relativeVelocity;
  }
  body().isGrounded ? Walk() : Fly();
}

// The factors multiply: a move vector of length 0.5, a top speed of 6, a sprint multiplier of 2
// and a surface factor of 0.5 give a target speed of 3.
void ThirdPersonCharacterAspect::Walk() {
  glm::vec3 target = control_.MoveVector * settings_.GroundMaxSpeed;
  if (control_.Sprint) target *= settings_.SprintSpeedMultiplier;
  if (const auto* surface = context_.world.Find<const CharacterFrictionSurface>(body().groundHit.entity)) {
    target *= surface->VelocityFactor;
  }
  physics::MoveOnGround(body(), target, settings_.GroundedMovementSharpness, context_.deltaTime);
  if (control_.Jump) body().Jump(settings_.JumpSpeed);
  // Also runs in the step of a jump from the ground, so that jump does not count towards
  // MaxAirJumps.
  settings_.CurrentAirJumps = 0;
}

void ThirdPersonCharacterAspect::Fly() {
  SteerInAir();
  if (control_.Jump && settings_.CurrentAirJumps < settings_.MaxAirJumps) {
    body().Jump(settings_.JumpSpeed);
    ++settings_.CurrentAirJumps;
  }
  body().relativeVelocity += gravity_ * context_.deltaTime;
  // Dividing, unlike subtracting a share, cannot reverse the velocity however long the step is.
  // Gravity is added first, so a fall settles at gravity divided by drag: 30 with a drag of 0.5
  // gives a speed of 60.
  body().relativeVelocity /= 1 + context_.deltaTime * settings_.AirDrag;
}

void ThirdPersonCharacterAspect::SteerInAir() {
  const glm::vec3 acceleration = control_.MoveVector * settings_.AirAcceleration;
  if (acceleration == glm::vec3()) return;
  // The obstruction test needs the steered velocity, so the steering is tried first and taken back
  // whole if it would run into something.
  const glm::vec3 before = body().relativeVelocity;
  physics::MoveInAir(body(), acceleration * context_.deltaTime, settings_.AirMaxSpeed);
  // Else pushing against a steep slope would climb it.
  if (settings_.PreventAirAccelerationAgainstUngroundedHits &&
      IsObstructed(body().relativeVelocity * context_.deltaTime)) {
    body().relativeVelocity = before;
  }
}

// Reporting is optional: a character without a SimulationEvent moves just the same.
void ThirdPersonCharacterAspect::ReportHits() {
  auto* events = context_.world.Find<SimulationEvent>(entity());
  if (!events) return;
  for (const physics::CharacterHit& hit : hits()) SimulationEvent::Append(*events, {hit.entity, hit.colliderKey});
}

}  // namespace Kestrova
