/*
 * Describes and bakes the character, player, hover and parent-transform components, most of which
 * are declared in the component headers and serve as their own authoring form. Bake rejects
 * invalid numbers first, then adds the component itself and the runtime companions that go with
 * it. Systems can thus expect the companions wherever the main component was baked.
 */
#include "character/authoring/CharacterAuthoring.h"

#include "character/components/Antigravity.h"
#include "character/components/LocalTransformToParent.h"
#include "character/components/ThirdPersonCharacter.h"
#include "character/components/ThirdPersonPlayer.h"
#include "engine/ecs/ComponentRegistry.h"
#include "presentation/components/Message.h"

namespace Kestrova {

void ThirdPersonCharacterComponent::Describe(engine::Type<ThirdPersonCharacterComponent>& type) {
  using Self = ThirdPersonCharacterComponent;
  type.Field("RotationSharpness", &Self::RotationSharpness)
      .Field("GroundMaxSpeed", &Self::GroundMaxSpeed)
      .Field("GroundedMovementSharpness", &Self::GroundedMovementSharpness)
      .Field("SprintSpeedMultiplier", &Self::SprintSpeedMultiplier)
      .Field("AirAcceleration", &Self::AirAcceleration)
      .Field("AirMaxSpeed", &Self::AirMaxSpeed)
      .Field("AirDrag", &Self::AirDrag)
      .Field("JumpSpeed", &Self::JumpSpeed)
      .Field("MaxAirJumps", &Self::MaxAirJumps)
      .Field("Gravity", &Self::Gravity)
      .Field("PreventAirAccelerationAgainstUngroundedHits", &Self::PreventAirAccelerationAgainstUngroundedHits)
      .Field("StepAndSlopeHandling", &Self::StepAndSlopeHandling)
      .Field("IgnoredPhysicsTags", &Self::IgnoredPhysicsTags);
}

void ThirdPersonCharacterComponent::Bake(ecs::Baker& baker) const {
  // Folds the values into one minimum, so a single negative one is enough to fail: an AirDrag of
  // -0.1 throws whatever the rest are. Zero is accepted. A new speed or sharpness field has to be
  // added to one of these two lists to be checked.
  const float lowestSpeed = std::min({GroundMaxSpeed, SprintSpeedMultiplier, AirAcceleration, AirMaxSpeed, JumpSpeed});
  if (std::min({lowestSpeed, RotationSharpness, GroundedMovementSharpness, AirDrag}) < 0) {
    throw engine::Error("a character's speeds, sharpnesses and drag cannot be negative");
  }
  baker.Add(*this);
  // Control and stand time start from their defaults; MiniDashSystem, for one, matches only
  // entities that have the control component.
  baker.Add<ThirdPersonCharacterControl>();
  baker.Add<ThirdPersonCharacterStandTime>();
}

void PhysicsGravityFactorAuthoring::Describe(engine::Type<PhysicsGravityFactorAuthoring>& type) {
  type.Field("_value", &PhysicsGravityFactorAuthoring::_value).Shorthand("_value");
}

// The authoring struct itself does not reach the entity; its value is handed to a separate runtime
// component.
void PhysicsGravityFactorAuthoring::Bake(ecs::Baker& baker) const {
  baker.Add(ThirdPersionCharacterGravityFactor{_value});
}

void CharacterFrictionSurface::Describe(engine::Type<CharacterFrictionSurface>& type) {
  type.Required("VelocityFactor", &CharacterFrictionSurface::VelocityFactor).Shorthand("VelocityFactor");
}

void ThirdPersonPlayer::Describe(engine::Type<ThirdPersonPlayer>& type) {
  // The character is required because systems look it up through the player singleton, while a
  // player without a camera is accepted.
  type.Required("ControlledCharacter", &ThirdPersonPlayer::ControlledCharacter)
      .Field("ControlledCamera", &ThirdPersonPlayer::ControlledCamera);
}

void ThirdPersonPlayer::Bake(ecs::Baker& baker) const {
  // The same type is authored and used at runtime, so it is added unchanged, with an input
  // component beside it to be filled later.
  baker.Add(*this);
  baker.Add<ThirdPersonPlayerInputs>();
}

void Antigravity::Describe(engine::Type<Antigravity>& type) {
  type.Field("startMessageName", &Antigravity::startMessageName)
      .Field("startMessageValue", &Antigravity::startMessageValue)
      .Field("endMessageName", &Antigravity::endMessageName)
      .Field("endMessageValue", &Antigravity::endMessageValue)
      .Field("cooldown", &Antigravity::cooldown)
      .Field("duration", &Antigravity::duration);
}

void Antigravity::Bake(ecs::Baker& baker) const {
  // Checked before anything is added. Zero is valid for either time.
  if (cooldown < 0 || duration < 0) throw engine::Error("a hover's times cannot be negative");
  baker.Add(*this);
  baker.Add<AntigravityStatus>();
  // One name is enough to need the component: with only an end message set it is added, with both
  // names empty the entity gets none from here.
  if (!startMessageName.empty() || !endMessageName.empty()) baker.Add<Message>();
}

void LocalTransformToParent::Describe(engine::Type<LocalTransformToParent>& type) {
  type.Field("horizontal", &LocalTransformToParent::horizontal);
}

void LocalTransformToParent::Bake(ecs::Baker& baker) const {
  baker.Add(*this);
  // The status exists from the start but switched off, so beginning to use it later means
  // switching it on rather than adding a component.
  baker.AddSwitchedOff<LocalTransformToParentStatus>();
}

}  // namespace Kestrova
