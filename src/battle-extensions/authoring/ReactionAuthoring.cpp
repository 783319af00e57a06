/*
 * Describes the content keys for facing, state messages and timed windows, and bakes the types
 * that become another component or need a companion. Two authoring types with underscored keys,
 * for the camera and for invincibility, are turned into runtime components. MiniDuckInSkyComponent
 * is added as it is, together with a Message. The rest are described only.
 */
#include "battle-extensions/components/Facing.h"
#include "battle-extensions/components/StateMessages.h"
#include "battle-extensions/components/Windows.h"
#include "engine/core/Type.h"
#include "engine/ecs/Baker.h"
#include "engine/ecs/ComponentRegistry.h"
#include "presentation/components/Message.h"

namespace Kestrova {

void Mini_LookAtTargetComponent::Describe(engine::Type<Mini_LookAtTargetComponent>& type) {
  type.Field("entity", &Mini_LookAtTargetComponent::entity);
}

// isHasEntity is a key of its own: giving Mini_LookAtTargetComponent an entity does not set it
// through this description.
void Mini_LookAtTargetFlagComponent::Describe(engine::Type<Mini_LookAtTargetFlagComponent>& type) {
  type.Field("isHasEntity", &Mini_LookAtTargetFlagComponent::isHasEntity);
}

// Content may write the time alone, so 2 is read as {_time: 2}, but may not leave it out.
void Mini_LookAtCameraAuthoring::Describe(engine::Type<Mini_LookAtCameraAuthoring>& type) {
  type.Required("_time", &Mini_LookAtCameraAuthoring::_time).Shorthand("_time");
}

void Mini_LookAtCameraAuthoring::Bake(ecs::Baker& baker) const { baker.Add(Mini_LookAtCamera{.time = _time}); }

void Mini_DontLookAtTargetComponent::Describe(engine::Type<Mini_DontLookAtTargetComponent>& type) {
  type.Field("startMessageName", &Mini_DontLookAtTargetComponent::startMessageName)
      .Field("startMessageValue", &Mini_DontLookAtTargetComponent::startMessageValue)
      .Field("time", &Mini_DontLookAtTargetComponent::time)
      .Field("isCanPlayAnimation", &Mini_DontLookAtTargetComponent::isCanPlayAnimation);
}

// Two keys are spelt with authroing, as the members are, and content has to match them.
void MiniDuckInSkyComponent::Describe(engine::Type<MiniDuckInSkyComponent>& type) {
  type.Field("authroingFlyName", &MiniDuckInSkyComponent::authroingFlyName)
      .Field("isSkyvalue", &MiniDuckInSkyComponent::isSkyvalue)
      .Field("authroingIsGroundName", &MiniDuckInSkyComponent::authroingIsGroundName)
      .Field("isGroundvalue", &MiniDuckInSkyComponent::isGroundvalue)
      .Field("isGround", &MiniDuckInSkyComponent::isGround);
}

void MiniDuckInSkyComponent::Bake(ecs::Baker& baker) const {
  baker.Add(*this);
  baker.Add<Message>();
}

// The entity is the one key that content must give. Messages come as a name followed by its value,
// though the names do not match by prefix throughout: formDownToGroundMessage is followed by
// isGroundvalue, and formUpToSkyMessage by isSkyvalue.
void MiniPlayerStateComponent::Describe(engine::Type<MiniPlayerStateComponent>& type) {
  using T = MiniPlayerStateComponent;
  type.Field("inDownStateMessage", &T::inDownStateMessage)
      .Field("inDownValue", &T::inDownValue)
      .Field("formDownToGroundMessage", &T::formDownToGroundMessage)
      .Field("isGroundvalue", &T::isGroundvalue)
      .Field("inUpStateMessage", &T::inUpStateMessage)
      .Field("inUpValue", &T::inUpValue)
      .Field("formUpToSkyMessage", &T::formUpToSkyMessage)
      .Field("isSkyvalue", &T::isSkyvalue)
      .Required("entity", &T::entity)
      .Field("isTypeValue", &T::isTypeValue)
      .Field("isGround", &T::isGround)
      .Field("offSetValue", &T::offSetValue);
}

// The start and the end have the same three keys: a message name, its value and a time.
void Mini_SetParentAnimationComponent::Describe(engine::Type<Mini_SetParentAnimationComponent>& type) {
  using T = Mini_SetParentAnimationComponent;
  type.Field("startMessageName", &T::startMessageName)
      .Field("startMessageValue", &T::startMessageValue)
      .Field("startTime", &T::startTime)
      .Field("endMessageName", &T::endMessageName)
      .Field("endMessageValue", &T::endMessageValue)
      .Field("endTime", &T::endTime)
      .Field("isCycle", &T::isCycle);
}

void Mini_InvincibleAuthoring::Describe(engine::Type<Mini_InvincibleAuthoring>& type) {
  type.Field("_intervalTime", &Mini_InvincibleAuthoring::_intervalTime)
      .Required("_duration", &Mini_InvincibleAuthoring::_duration)
      .Field("_cycle", &Mini_InvincibleAuthoring::_cycle);
}

void Mini_InvincibleAuthoring::Bake(ecs::Baker& baker) const {
  // The component declares the duration first, while the description lists the interval first.
  // Naming the members keeps the two times from being swapped.
  baker.Add(Mini_InvincibleComponent{.duration = _duration, .intervalTime = _intervalTime, .isCycle = _cycle});
}

// Has no keys: naming it in content is the whole setting.
void MiniDashComponent::Describe(engine::Type<MiniDashComponent>&) {}

// The key is DestoryOnGround, as spelt here; the shorthand lets content skip it and write just the
// value.
void Mini_DestroyOnGroundComponent::Describe(engine::Type<Mini_DestroyOnGroundComponent>& type) {
  type.Field("DestoryOnGround", &Mini_DestroyOnGroundComponent::DestoryOnGround).Shorthand("DestoryOnGround");
}

}  // namespace Kestrova
