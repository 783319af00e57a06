/*
 * Flattens an effect written as nested lists into one shared EffectDefinition plus buffers on the
 * entity. Bake walks the phases, BakePhase their damages, and BakeDamage the messages and drops;
 * what is nested goes into a common list, and its owner keeps the index. Damages are listed in the
 * definition itself, but messages and templates go into the entity's EffectMessage and
 * EffectPrefab buffers. The indices in a definition therefore mean something only beside the
 * buffers that were baked with it.
 */
#include "combat/authoring/EffectAuthoring.h"

#include "combat/components/SimulationEvent.h"
#include "engine/core/Lists.h"
#include "engine/core/Type.h"
#include "engine/ecs/ComponentRegistry.h"

namespace Kestrova {
namespace {

using engine::Append;

// Phases, damages and loot all come through here and share one EffectPrefab buffer, so an index
// counts the templates of the whole entity and not those of one list.
std::vector<EffectDefinition::Prefab> BakeDrops(ecs::Baker& baker, std::span<const EffectAuthoring::Prefab> drops) {
  std::vector<EffectDefinition::Prefab> baked;
  for (const EffectAuthoring::Prefab& drop : drops) {
    if (!drop.prefab || drop.chance < 0) throw engine::Error("a drop needs a prefab and a chance of at least 0");
    baked.emplace_back(drop).index = Append(baker.Add<EffectPrefab>(), {drop.prefab});
  }
  return baked;
}

EffectDefinition::Damage BakeDamage(ecs::Baker& baker, const EffectAuthoring::Damage& damage) {
  // Copies the base part only. The written messages and drops stay behind and come back below as
  // indices.
  EffectDefinition::Damage baked = damage;
  baked.prefabs = BakeDrops(baker, damage.drops);
  for (const EffectMessage& message : damage.messages) {
    baked.messageIndices.push_back(Append(baker.Add<EffectMessage>(), message));
  }
  return baked;
}

// Adds one phase at the end, so phases keep their written order. Damages are numbered across the
// whole effect: after a first phase with two damages, the first damage of the next phase has index
// 2.
void BakePhase(ecs::Baker& baker, const EffectAuthoring::Effect& phase, EffectDefinition& definition) {
  if (phase.time < 0 || phase.startTime < 0) throw engine::Error("the times of a phase cannot be negative");
  // The buffer, even an empty one, makes the phase tick while nothing touches it.
  if (engine::IsSet(phase.time)) baker.Add<EffectPrefab>();

  // The reference holds through the loop below because that grows `damages` and not `effects`.
  EffectDefinition::Effect& baked = definition.effects.emplace_back(phase);
  baked.prefabs = BakeDrops(baker, phase.drops);
  for (const EffectAuthoring::Damage& damage : phase.damages) {
    baked.damageIndices.push_back(Append(definition.damages, BakeDamage(baker, damage)));
  }
}

}  // namespace

void EffectAuthoring::Prefab::Describe(engine::Type<Prefab>& type) {
  type.Required("prefab", &Prefab::prefab)
      .Field("space", &Prefab::space)
      .Field("chance", &Prefab::chance)
      .Field("damageScale", &Prefab::damageScale)
      .Field("bulletLayerMask", &Prefab::bulletLayerMask)
      .Shorthand("prefab");
}

void EffectAuthoring::Message::Describe(engine::Type<Message>& type) {
  type.Field("messageName", &Message::name)
      .Field("messageValue", &Message::value)
      .Field("prefab", &Message::entityPrefabReference);
}

void EffectAuthoring::Damage::Describe(engine::Type<Damage>& type) {
  type.Field("layerMask", &Damage::layerMask)
      .Field("entityLayerMask", &Damage::entityLayerMask)
      .Field("messageLayerMask", &Damage::messageLayerMask)
      .Field("value", &Damage::value)
      .Field("valueToDrop", &Damage::valueToDrop)
      .Field("valueImmunized", &Damage::valueImmunized)
      .Field("goldMultiplier", &Damage::goldMultiplier)
      .Field("spring", &Damage::spring)
      .Field("explosion", &Damage::explosion)
      .Field("delayDestroyTime", &Damage::delayDestroyTime)
      .Field("bulletLayerMask", &Damage::bulletLayerMask)
      .Field("messages", &Damage::messages)
      .Field("drops", &Damage::drops);
}

void EffectAuthoring::Effect::Describe(engine::Type<Effect>& type) {
  type.Field("count", &Effect::count)
      .Field("time", &Effect::time)
      .Field("startTime", &Effect::startTime)
      .Field("damages", &Effect::damages)
      .Field("drops", &Effect::drops);
}

void EffectAuthoring::Describe(engine::Type<EffectAuthoring>& type) {
  type.Field("effects", &EffectAuthoring::effects).Field("loot", &EffectAuthoring::loot);
}

void EffectAuthoring::Bake(ecs::Baker& baker) const {
  if (baker.Find<EffectDefinitionData>()) throw engine::Error("an entity has only one effect; put others on children");
  auto definition = std::make_shared<EffectDefinition>();
  for (const Effect& phase : effects) BakePhase(baker, phase, *definition);
  definition->prefabs = BakeDrops(baker, loot);
  baker.Add(EffectDefinitionData{std::move(definition)});
  // Loot alone needs the definition and its templates, but no status and no contacts.
  if (effects.empty()) return;

  baker.Add<EffectStatus>();
  // Switched on, it has the effect started in time for its first contacts.
  baker.Add<EffectStatusTarget>();
  baker.AddSwitchedOff<SimulationEvent>();
}

}  // namespace Kestrova
