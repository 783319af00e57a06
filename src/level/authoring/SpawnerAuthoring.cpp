/*
 * Reads the spawners of a level, checks their numbers and bakes them into a shared
 * SpawnerDefinition. Areas, attributes and prefabs are referred to by name or written in place,
 * and BakeSpawner replaces them with indices, where -1 stands for none. The indices hold because
 * Bake copies the areas and attributes in their written order. Besides the definition, Bake gives
 * the entity its layer masks and the components that hold the running state.
 */
#include "level/authoring/SpawnerAuthoring.h"

#include <climits>

#include "combat/components/SimulationEvent.h"
#include "engine/core/Lists.h"
#include "engine/ecs/ComponentRegistry.h"

namespace Kestrova {

using engine::Error;

void SpawnerDefinition::Area::Describe(engine::Type<Area>& type) {
  type.Field("space", &Area::space).Field("from", &Area::from).Field("to", &Area::to).Field("aabb", &Area::aabb);
}

// Starts each maximum at the top of its type, so that one left out of the content sets no limit. A
// plain zero would read as a maximum of 0.
SpawnerAuthoring::Attribute::Attribute() {
  hpMax = levelMax = expMax = goldMax = INT_MAX;
  damageScaleMax = speedScaleMax = engine::kInfinity;
}

void SpawnerAuthoring::Attribute::Describe(engine::Type<Attribute>& type) {
  type.Field("interval", &Attribute::interval);
  type.Field("hp", &Attribute::hp).Field("hpBuff", &Attribute::hpBuff).Field("hpMax", &Attribute::hpMax);
  type.Field("level", &Attribute::level)
      .Field("levelBuff", &Attribute::levelBuff)
      .Field("levelMax", &Attribute::levelMax);
  type.Field("exp", &Attribute::exp).Field("expBuff", &Attribute::expBuff).Field("expMax", &Attribute::expMax);
  type.Field("gold", &Attribute::gold).Field("goldBuff", &Attribute::goldBuff).Field("goldMax", &Attribute::goldMax);
  type.Field("damageScale", &Attribute::damageScale)
      .Field("damageScaleBuff", &Attribute::damageScaleBuff)
      .Field("damageScaleMax", &Attribute::damageScaleMax);
  type.Field("speedScale", &Attribute::speedScale)
      .Field("speedScaleBuff", &Attribute::speedScaleBuff)
      .Field("speedScaleMax", &Attribute::speedScaleMax);
}

void SpawnerAuthoring::Loader::Describe(engine::Type<Loader>& type) {
  type.Required("prefab", &Loader::prefab).Field("chance", &Loader::chance).Shorthand("prefab");
}

void SpawnerAuthoring::Place::Describe(engine::Type<Place>& type) {
  type.Field("area", &Place::area)
      .Field("layerMask", &Place::layerMask)
      .Field("attribute", &Place::attribute)
      .Shorthand("area");
}

void SpawnerAuthoring::Spawner::Describe(engine::Type<Spawner>& type) {
  type.Required("prefabs", &Spawner::prefabs)
      .Required("areas", &Spawner::areas)
      .Field("attribute", &Spawner::attribute)
      .Field("layerMask", &Spawner::layerMask)
      .Field("startTime", &Spawner::startTime)
      .Field("endTime", &Spawner::endTime)
      .Field("countPerTime", &Spawner::countPerTime)
      .Field("interval", &Spawner::interval)
      .Field("times", &Spawner::times)
      .Field("cooldown", &Spawner::cooldown)
      .Field("minCountToNextTime", &Spawner::minCountToNextTime)
      .Field("maxCountToNextTime", &Spawner::maxCountToNextTime)
      .Field("maxCount", &Spawner::maxCount)
      .Field("tryTimesPerArea", &Spawner::tryTimesPerArea)
      .AfterLoad(&Spawner::Validate);
}

void SpawnerAuthoring::Spawner::Validate() const {
  constexpr float kRounding = 1e-4f;
  if (std::min({startTime, endTime, interval, cooldown}) < 0) throw Error("the times of a spawner cannot be negative");
  // An endTime of 0 counts as not set and goes with any start. A start of 5 with an end of 3 is
  // refused.
  if (engine::IsSet(endTime) && endTime < startTime) throw Error("a spawner cannot end before it starts");
  if (std::min({countPerTime, times, minCountToNextTime, maxCountToNextTime, maxCount}) < 0) {
    throw Error("the counts of a spawner cannot be negative");
  }
  const auto isNegative = [](const Loader& loader) { return loader.chance.value_or(0) < 0; };
  // The sum alone is not enough: chances of 1.5 and -0.5 add up to 1. The tolerance is there
  // because chances such as ten times 0.1 may leave the float a little below 0.
  if (std::ranges::any_of(prefabs, isNegative) || SpareChance() < -kRounding) {
    throw Error("the chances of a spawner are positive and add up to at most 1");
  }
}

float SpawnerAuthoring::Spawner::SpareChance() const {
  float spare = 1;
  for (const Loader& loader : prefabs) spare -= loader.chance.value_or(0);
  return spare;
}

void SpawnerAuthoring::Describe(engine::Type<SpawnerAuthoring>& type) {
  type.Field("layerMask", &SpawnerAuthoring::layerMask)
      .Field("areas", &SpawnerAuthoring::areas)
      .Field("attributes", &SpawnerAuthoring::attributes)
      .Field("spawners", &SpawnerAuthoring::spawners);
}

void SpawnerAuthoring::Bake(ecs::Baker& baker) const {
  auto definition = std::make_shared<SpawnerDefinition>();
  for (const auto& [name, area] : areas) definition->areas.push_back(area);
  for (const auto& [name, attribute] : attributes) definition->attributes.push_back(attribute);
  // Must be done before the definition is moved into its component below.
  for (const auto& [name, spawner] : spawners) definition->spawners.push_back(BakeSpawner(baker, spawner));

  baker.Add(SpawnerDefinitionData{std::move(definition)});
  baker.Add(SpawnerLayerMask{layerMask});
  baker.Add<SpawnerLayerMaskOverride>();
  baker.Add<SpawnerLayerMaskInclude>();
  baker.Add<SpawnerLayerMaskExclude>();
  baker.Add<SpawnerTime>();
  // BakeSpawner has been adding to this list already. Asking for it again gives the entity a list
  // even when there are no spawners, and relies on Add leaving existing entries in place.
  baker.Add<SpawnerPrefab>();
  baker.Add<SpawnerStatus>();
  baker.Add<SpawnerEntityCount>();
}

SpawnerDefinition::Spawner SpawnerAuthoring::BakeSpawner(ecs::Baker& baker, const Spawner& spawner) const {
  // Takes over the plain settings, which both types share. The indices are added below.
  SpawnerDefinition::Spawner baked = spawner;
  const auto sharers = std::ranges::count_if(spawner.prefabs, [](const Loader& loader) { return !loader.chance; });
  for (const auto& [prefab, chance] : spawner.prefabs) {
    // Loaders without a chance split the rest evenly: 0.5 and two blanks make 0.5, 0.25 and 0.25.
    // The division is reached only for a blank, so there is at least one sharer. If all chances
    // are written and add up to less than 1, the rest goes to no loader.
    baked.loaderIndices.push_back({engine::Append(baker.Add<SpawnerPrefab>(), {prefab}),
                                   chance ? *chance : spawner.SpareChance() / static_cast<float>(sharers)});
  }
  for (const Place& place : spawner.areas) {
    // The attribute of the place wins over that of the spawner. With neither, the index is -1.
    const std::string& attribute = place.attribute.empty() ? spawner.attribute : place.attribute;
    baked.areaIndices.push_back({place.area.empty() ? -1 : areas.IndexOf(place.area, "area"), place.layerMask,
                                 attribute.empty() ? -1 : attributes.IndexOf(attribute, "attribute")});
  }
  return baked;
}

void SpawnerTriggerAuthoring::Describe(engine::Type<SpawnerTriggerAuthoring>& type) {
  type.Required("layerMask", &SpawnerTriggerAuthoring::layerMask).Shorthand("layerMask");
}

void SpawnerTriggerAuthoring::Bake(ecs::Baker& baker) const {
  baker.Add(SpawnerTrigger{layerMask});
  // The event is on the entity from the start, but inactive until it is switched on.
  baker.AddSwitchedOff<SimulationEvent>();
}

}  // namespace Kestrova
