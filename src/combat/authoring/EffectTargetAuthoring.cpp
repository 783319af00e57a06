/*
 * Bakes what an entity needs to be hurt: its hit points and timers, the components that take
 * damage, and the buffers for its messages. Damage and drops start switched off, while reactions
 * and immunities are added only where some are written.
 */
#include "combat/authoring/EffectTargetAuthoring.h"

#include "combat/components/Delays.h"
#include "engine/core/Type.h"
#include "presentation/components/Message.h"

namespace Kestrova {

void EffectTargetAuthoring::Describe(engine::Type<EffectTargetAuthoring>& type) {
  type.Required("hp", &EffectTargetAuthoring::hpMax)
      .Field("times", &EffectTargetAuthoring::times)
      .Field("immunizedTime", &EffectTargetAuthoring::immunizedTime)
      .Field("invincibleTime", &EffectTargetAuthoring::invincibleTime)
      .Field("recoveryChance", &EffectTargetAuthoring::recoveryChance)
      .Field("recoveryTime", &EffectTargetAuthoring::recoveryTime)
      .Field("recoveryInvincibleTime", &EffectTargetAuthoring::recoveryInvincibleTime)
      .Field("recoveryMessageName", &EffectTargetAuthoring::recoveryMessageName)
      .Field("recoveryMessageValue", &EffectTargetAuthoring::recoveryMessageValue)
      .Field("immunities", &EffectTargetAuthoring::immunities)
      .Field("reactions", &EffectTargetAuthoring::reactions)
      .Shorthand("hp");
}

void EffectTargetAuthoring::Bake(ecs::Baker& baker) const {
  if (hpMax < 1) throw engine::Error("a target needs at least 1 hp");
  baker.Add(EffectTarget{times, hpMax, immunizedTime, invincibleTime});
  // Keeps the inherited settings only, `hpMax` among them. The fields that the authoring type adds
  // are baked by the lines around this one.
  baker.Add(EffectTargetData(*this));
  baker.AddSwitchedOff<EffectTargetDamage>();
  baker.AddSwitchedOff<DropToDamage>();
  baker.Add<DelayTime>();
  baker.Add<Message>();
  baker.Add<MessageParameter>();

  // Switched on, it counts the timers down.
  if (immunizedTime > 0 || invincibleTime > 0) {
    baker.Add<EffectTargetHP>();
  } else {
    baker.AddSwitchedOff<EffectTargetHP>();
  }
  if (!reactions.empty()) baker.Add(reactions);
  // The immunity definition and its status come together or not at all, so an entity with one has
  // the other.
  if (!immunities.empty()) {
    baker.Add(EffectTargetImmunityDefinitionData{std::make_shared<EffectTargetImmunityDefinition>(immunities)});
    baker.Add<EffectTargetImmunityStatus>();
  }
}

}  // namespace Kestrova
