/*
 * Describes the content keys of the components for flying, hovering, falling and bounds, and bakes
 * the two that need companions. Mini_AntigravityComponent and MiniBoundReadOnlyComponent are their
 * own authoring types: Bake adds the described value itself, then the components that go with it.
 * The remaining types are described only.
 */
#include "battle-extensions/components/Bound.h"
#include "battle-extensions/components/Falling.h"
#include "battle-extensions/components/Flight.h"
#include "engine/core/Error.h"
#include "engine/core/Type.h"
#include "engine/ecs/Baker.h"
#include "engine/ecs/ComponentRegistry.h"
#include "presentation/components/Message.h"

namespace Kestrova {

// Message keys pair up by prefix: startMessageName goes with startMessageValue, and likewise for
// parentStart, parentEnd, hover, end, loseEffect and takeEffect. No key is required, so one that
// is left out keeps the member's default.
void Mini_AntigravityComponent::Describe(engine::Type<Mini_AntigravityComponent>& type) {
  using T = Mini_AntigravityComponent;
  type.Field("parentStartMessageName", &T::parentStartMessageName)
      .Field("parentStartMessageValue", &T::parentStartMessageValue)
      .Field("parentEndMessageName", &T::parentEndMessageName)
      .Field("parentEndMessageValue", &T::parentEndMessageValue)
      .Field("startMessageName", &T::startMessageName)
      .Field("startMessageValue", &T::startMessageValue)
      .Field("hoverMessageName", &T::hoverMessageName)
      .Field("hoverMessageValue", &T::hoverMessageValue)
      .Field("endMessageName", &T::endMessageName)
      .Field("endMessageValue", &T::endMessageValue)
      .Field("loseEffectMessageName", &T::loseEffectMessageName)
      .Field("loseEffectMessageValue", &T::loseEffectMessageValue)
      .Field("takeEffectMessageName", &T::takeEffectMessageName)
      .Field("takeEffectMessageValue", &T::takeEffectMessageValue)
      .Field("isAutoFly", &T::isAutoFly)
      .Field("isAutoFlyIntervalTime", &T::isAutoFlyIntervalTime)
      .Field("hoverTime", &T::hoverTime)
      .Field("playParentAnimationTime", &T::playParentAnimationTime)
      .Field("playAnimationStartTime", &T::playAnimationStartTime)
      .Field("playAnimationEndTime", &T::playAnimationEndTime)
      .Field("jumpStateVectical", &T::jumpStateVectical)
      .Field("jumpVectical", &T::jumpVectical)
      .Field("layerMask", &T::layerMask)
      .Field("bulletLayerMask", &T::bulletLayerMask)
      .Field("superBulletLayerMask", &T::superBulletLayerMask)
      .Field("superType", &T::superType)
      .Field("invincibleTime", &T::invincibleTime);
}

void Mini_AntigravityComponent::Bake(ecs::Baker& baker) const {
  baker.Add(*this);
  // Stands ready for the messages named in the settings, so content need not list it.
  baker.Add<Message>();
}

// Content must give the time, while the mask may be left out.
void Mini_BuildToHoverTimeComponent::Describe(engine::Type<Mini_BuildToHoverTimeComponent>& type) {
  type.Required("time", &Mini_BuildToHoverTimeComponent::time)
      .Field("bulletLayerMask", &Mini_BuildToHoverTimeComponent::bulletLayerMask);
}

// With the shorthand a bare value stands for the speed: 4 is read as {speed: 4}.
void Mini_SetParentSpeedComponent::Describe(engine::Type<Mini_SetParentSpeedComponent>& type) {
  type.Required("speed", &Mini_SetParentSpeedComponent::speed).Shorthand("speed");
}

// The time keys are independent: setting resetTime does not set time, nor does playAnimalResetTime
// set playAnimalTime.
void Mini_FallingAccelerationComponent::Describe(engine::Type<Mini_FallingAccelerationComponent>& type) {
  using T = Mini_FallingAccelerationComponent;
  type.Field("speed", &T::speed)
      .Field("resetTime", &T::resetTime)
      .Field("time", &T::time)
      .Field("playAnimalTime", &T::playAnimalTime)
      .Field("playAnimalResetTime", &T::playAnimalResetTime)
      .Field("isNewBag", &T::isNewBag);
}

// Has a message pair for the start only. The skill is given by skillName and skillIndex, and
// neither is required.
void Mini_Skill_FallingAccelerationIComponent::Describe(engine::Type<Mini_Skill_FallingAccelerationIComponent>& type) {
  using T = Mini_Skill_FallingAccelerationIComponent;
  type.Field("startMessageName", &T::startMessageName)
      .Field("startMessageValue", &T::startMessageValue)
      .Field("skillName", &T::skillName)
      .Field("skillIndex", &T::skillIndex)
      .Field("time", &T::time)
      .Field("speed", &T::speed)
      .Field("layerMask", &T::layerMask);
}

// Two keys here say layerMast where other components say layerMask; content must use the spelling
// given here.
void MiniBoundReadOnlyComponent::Describe(engine::Type<MiniBoundReadOnlyComponent>& type) {
  using T = MiniBoundReadOnlyComponent;
  type.Field("coefficient", &T::coefficient)
      .Field("unActionValue", &T::unActionValue)
      .Field("moreHeight", &T::moreHeight)
      .Field("layerMastAddValue", &T::layerMastAddValue)
      .Field("layerMastCutValue", &T::layerMastCutValue)
      .Field("spEffectOpenName", &T::spEffectOpenName)
      .Field("spEffectOpenValue", &T::spEffectOpenValue)
      .Field("spEffectCloseName", &T::spEffectCloseName)
      .Field("spEffectCloseValue", &T::spEffectCloseValue);
}

void MiniBoundReadOnlyComponent::Bake(ecs::Baker& baker) const {
  baker.Add(*this);
  // The settings stay in this component, and MiniBoundComponent is added beside it with its
  // defaults, so content cannot preset its values through the keys above.
  baker.Add<MiniBoundComponent>();
  baker.Add<Message>();
}

}  // namespace Kestrova
