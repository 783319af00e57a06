/*
 * Describes the content keys for gold drops, damage numbers and damage statistics, and bakes the
 * types whose entities need more than the described value. An enemy's gold settings bring a
 * default prefab reference with them, a coin's style brings its launch data and a Message, and the
 * statistics component brings its buffer. Mini_NewDPSAuthoring alone is turned into another
 * component, which holds its skill group by shared pointer.
 */
#include "battle-extensions/components/DamageNumbers.h"
#include "battle-extensions/components/DamageStatistics.h"
#include "battle-extensions/components/GoldMove.h"
#include "engine/core/Type.h"
#include "engine/ecs/Baker.h"
#include "engine/ecs/ComponentRegistry.h"
#include "presentation/components/Message.h"

namespace Kestrova {

void MiniGoldMoveEnemyComponent::Describe(engine::Type<MiniGoldMoveEnemyComponent>& type) {
  using T = MiniGoldMoveEnemyComponent;
  type.Field("canCreateGold", &T::canCreateGold)
      .Field("offset", &T::offset)
      .Field("alwPresent", &T::alwPresent)
      .Field("otherAlwPresent", &T::otherAlwPresent)
      .Field("goldPrefabCount", &T::goldPrefabCount)
      .Field("upPow", &T::upPow)
      .Field("targetAngle", &T::targetAngle)
      .Field("createOtherPrefab", &T::createOtherPrefab);
}

void MiniGoldMoveEnemyComponent::Bake(ecs::Baker& baker) const {
  baker.Add(*this);
  // Added in its default state, so that the enemy has one even when content does not list it.
  baker.Add<MiniGoldMoveEnemyPrefabRences>();
}

// The required key binds content that writes this type out; the default one added by
// MiniGoldMoveEnemyComponent does not pass through this description.
void MiniGoldMoveEnemyPrefabRences::Describe(engine::Type<MiniGoldMoveEnemyPrefabRences>& type) {
  type.Required("entityPrefabReference", &MiniGoldMoveEnemyPrefabRences::entityPrefabReference)
      .Field("targetPresent", &MiniGoldMoveEnemyPrefabRences::targetPresent)
      .Field("needApply", &MiniGoldMoveEnemyPrefabRences::needApply);
}

// The keys beaizerRadius and bezierOffset differ in spelling, and content has to follow each as it
// stands.
void MiniGoldMoveManagerComponent::Describe(engine::Type<MiniGoldMoveManagerComponent>& type) {
  using T = MiniGoldMoveManagerComponent;
  type.Field("fullCountToFly", &T::fullCountToFly)
      .Field("canFlyTime", &T::canFlyTime)
      .Field("entity", &T::entity)
      .Field("beaizerRadius", &T::beaizerRadius)
      .Field("bezierOffset", &T::bezierOffset)
      .Field("disappearRadius", &T::disappearRadius);
}

// Two waits have a second key for their minimum: waitTimeToSelfFlyMin beside waitTimeToSelfFly,
// and startFullWaitTimeMin beside startFullWaitTime. The four are read independently, so changing
// a wait leaves its minimum where it was.
void MiniGoldMoveStyleComponent::Describe(engine::Type<MiniGoldMoveStyleComponent>& type) {
  using T = MiniGoldMoveStyleComponent;
  type.Field("waitTimeToFullCount", &T::waitTimeToFullCount)
      .Field("waitTimeToSelfFly", &T::waitTimeToSelfFly)
      .Field("waitTimeToSelfFlyMin", &T::waitTimeToSelfFlyMin)
      .Field("speed", &T::speed)
      .Field("planeSpeed", &T::planeSpeed)
      .Field("upSpeed", &T::upSpeed)
      .Field("startFullWaitTime", &T::startFullWaitTime)
      .Field("startFullWaitTimeMin", &T::startFullWaitTimeMin)
      .Field("dropInGroundName", &T::dropInGroundName)
      .Field("dropInGroundValue", &T::dropInGroundValue)
      .Field("stopGravityHeight", &T::stopGravityHeight)
      .Field("gravityScale", &T::gravityScale);
}

void MiniGoldMoveStyleComponent::Bake(ecs::Baker& baker) const {
  baker.Add(*this);
  // Coins that are not launched keep these defaults: no gold and no fall.
  baker.Add<MiniGoldMoveStyleDataComponent>();
  baker.Add<Message>();
}

// This is the type that MiniGoldMoveStyleComponent adds with defaults; through these keys content
// can also state the values itself.
void MiniGoldMoveStyleDataComponent::Describe(engine::Type<MiniGoldMoveStyleDataComponent>& type) {
  type.Field("enemyGoldCount", &MiniGoldMoveStyleDataComponent::enemyGoldCount)
      .Field("canUseGravity", &MiniGoldMoveStyleDataComponent::canUseGravity)
      .Field("initialVelocity", &MiniGoldMoveStyleDataComponent::initialVelocity);
}

// A bare value is taken as messageName, which must be given in either form.
void MiniParticalDamageShowComponent::Describe(engine::Type<MiniParticalDamageShowComponent>& type) {
  type.Required("messageName", &MiniParticalDamageShowComponent::messageName).Shorthand("messageName");
}

void MiniEntityDamageNumComponent::Describe(engine::Type<MiniEntityDamageNumComponent>& type) {
  type.Field("offset", &MiniEntityDamageNumComponent::offset)
      .Field("numDistance", &MiniEntityDamageNumComponent::numDistance)
      .Field("numHeight", &MiniEntityDamageNumComponent::numHeight)
      .Field("holdTime", &MiniEntityDamageNumComponent::holdTime);
}

// The prefab is required, and the shorthand lets content write the reference alone.
void MiniEntityDamageNumPrefabRences::Describe(engine::Type<MiniEntityDamageNumPrefabRences>& type) {
  type.Required("entityPrefabReference", &MiniEntityDamageNumPrefabRences::entityPrefabReference)
      .Shorthand("entityPrefabReference");
}

void Mini_DPSComponent::Describe(engine::Type<Mini_DPSComponent>&) {}

void Mini_DPSComponent::Bake(ecs::Baker& baker) const {
  // Present from the start but disabled, so it has to be switched on before it counts as active;
  // the buffer is added in the ordinary way.
  baker.AddSwitchedOff<Mini_DPSComponent>();
  baker.Add<Mini_DPSBuffer>();
}

// Neither key is required, so an entry may give the skill and leave isShow at its default.
void Mini_Skill::Skill::Describe(engine::Type<Skill>& type) {
  type.Field("isShow", &Skill::isShow).Field("skill", &Skill::skill);
}

void Mini_NewDPSAuthoring::Describe(engine::Type<Mini_NewDPSAuthoring>& type) {
  type.Required("skillGroup", &Mini_NewDPSAuthoring::skillGroup).Shorthand("skillGroup");
}

void Mini_NewDPSAuthoring::Bake(ecs::Baker& baker) const {
  // Copies of the component share this one Mini_Skill, and the const keeps them from changing it
  // through the pointer. It lives for as long as one of them holds it.
  baker.Add(Mini_NewDPSComponent{std::make_shared<const Mini_Skill>(Mini_Skill{skillGroup})});
}

}  // namespace Kestrova
