/*
 * Reads a level from its content file and bakes it into a shared LevelDefinition plus the
 * components that track its progress. Reading keeps stages, areas and conditions as names, since
 * they may refer to entries that come later. Bake turns the names into indices, which works
 * because it copies each list in its written order. Whoever reorders or filters a list while
 * baking breaks these indices.
 */
#include "level/authoring/LevelAuthoring.h"

#include "engine/core/Lists.h"
#include "engine/ecs/ComponentRegistry.h"
#include "framework/NameHelper.h"
#include "level/authoring/WholeName.h"
#include "level/components/LevelPlayer.h"
#include "level/components/LevelStatus.h"

namespace Kestrova {

using engine::Error;
using engine::ReadAs;
using OptionType = LevelStageOption::Type;

void LevelAuthoring::Options::Describe(engine::Type<Options>& type) { type.ReadWith(&Options::Read); }

void LevelAuthoring::Options::Read(const engine::Node& node, engine::Reader& reader) {
  for (const engine::Node& written : node.entries()) {
    Entry& entry = entries.emplace_back(Entry{.name = written.key});
    // The key without its suffix gives the type: `PrefabRemaining#2` is read as `PrefabRemaining`,
    // while the entry keeps the full name for lookups. Without a '#', find returns npos and substr
    // takes the whole key. The location is passed on so that an error can point at the key.
    entry.type = ReadAs<OptionType>(engine::Node(entry.name.substr(0, entry.name.find('#')), written.location), reader);
    switch (entry.type) {
      case OptionType::PlayerArea:
        // Only the name is kept; BakeOptions looks it up once all areas are known.
        entry.area = written.text();
        break;
      case OptionType::PrefabRemaining:
        entry.prefab = ReadAs<ecs::TemplateRef>(written, reader);
        if (!entry.prefab) throw engine::ContentError(written, "expected the name of a template");
        break;
      case OptionType::SpawnerLayerMaskInclude:
      case OptionType::SpawnerLayerMaskExclude:
      case OptionType::SpawnerEntityRemaining:
      case OptionType::SpawnerLayerMask:
        entry.value = ReadAs<SpawnerGroups>(written, reader);
        break;
      default:
        entry.value = ReadAs<int>(written, reader);
    }
  }
}

// The result also fits the baked list, because BakeOptions makes one option for each entry, in
// order.
int LevelAuthoring::Options::IndexOf(std::string_view name) const {
  const int index = Nerq::NameHelper::IndexOf(entries, name);
  if (index == -1) throw Error("there is no condition \"{}\"", name);
  return index;
}

void LevelAuthoring::Inheritance::Describe(engine::Type<Inheritance>& type) {
  type.Required("stage", &Inheritance::stage)
      .Required("from", &Inheritance::from)
      .Field("to", &Inheritance::to)
      .Field("scale", &Inheritance::scale);
}

void LevelAuthoring::Stage::Describe(engine::Type<Stage>& type) {
  type.Field("conditions", &Stage::conditions)
      .Field("results", &Stage::results)
      .Field("inherits", &Stage::inherits)
      .Field("next", &Stage::next);
}

void LevelAuthoring::Track::Describe(engine::Type<Track>& type) {
  type.Required("stage", &Track::stage)
      .Field("layerMaskInclude", &Track::layerMaskInclude)
      .Field("layerMaskExclude", &Track::layerMaskExclude)
      .Shorthand("stage");
}

void LevelAuthoring::Describe(engine::Type<LevelAuthoring>& type) {
  type.Field("tracks", &LevelAuthoring::tracks)
      .Field("stages", &LevelAuthoring::stages)
      .Field("areas", &LevelAuthoring::areas);
}

void LevelAuthoring::Bake(ecs::Baker& baker) const {
  auto definition = std::make_shared<LevelDefinition>();
  for (const auto& [name, aabb] : areas) definition->areas.push_back({aabb});
  for (const auto& [name, stage] : stages) definition->stages.push_back(BakeStage(baker, name, stage));
  for (const auto& [stage, include, exclude] : tracks) {
    definition->defaultStages.push_back({stages.IndexOf(stage, "stage"), include, exclude});
  }

  // Needs the default stages filled in above, and has to come before the definition is moved away
  // below.
  definition->StartTracks(baker.Add<LevelStage>(), baker.Add<LevelStageResultStatus>());
  baker.Add<LevelStageConditionStatus>();
  baker.Add<LevelStatus>();
  baker.Add(LevelDefinitionData{std::move(definition)});
}

LevelDefinition::Stage LevelAuthoring::BakeStage(ecs::Baker& baker, const std::string& name, const Stage& stage) const {
  LevelDefinition::Stage baked{WholeName<engine::FixedString128>(name), BakeOptions(baker, stage.results),
                               BakeOptions(baker, stage.conditions)};
  for (const std::string& next : stage.next) baked.nextStageIndies.push_back(stages.IndexOf(next, "stage"));
  for (const auto& [former, from, to, scale] : stage.inherits) {
    // `from` is looked up among the conditions of the former stage, `to` among those of the heir.
    // If the former has `PlayerArea` and `PlayerArea#2` and the heir only `PlayerArea`, then from
    // `PlayerArea#2` to `PlayerArea` gives 1 and 0. Leaving out `to` would look for `PlayerArea#2`
    // in the heir and throw.
    const Options& conditions = stages.begin()[stages.IndexOf(former, "stage")].value.conditions;
    baked.conditionInheritances.push_back(
        {former, conditions.IndexOf(from), stage.conditions.IndexOf(to.empty() ? from : to), scale});
  }
  return baked;
}

std::vector<LevelStageOption> LevelAuthoring::BakeOptions(ecs::Baker& baker, const Options& options) const {
  std::vector<LevelStageOption> baked;
  for (const Options::Entry& entry : options.entries) {
    // The copy keeps only the LevelStageOption part of the entry. The area and prefab names are
    // lost with the rest, so their indices go into the value, which Read has left alone for these
    // two types.
    int& value = baked.emplace_back(entry).value;
    if (entry.type == OptionType::PlayerArea) value = areas.IndexOf(entry.area, "area");
    // The list of prefabs is shared by all stages, and a template that is used twice gets two
    // places in it.
    if (entry.type == OptionType::PrefabRemaining) value = engine::Append(baker.Add<LevelPrefab>(), {entry.prefab});
  }
  return baked;
}

void LevelPlayerAuthoring::Describe(engine::Type<LevelPlayerAuthoring>& type) {
  type.Required("prefab", &LevelPlayerAuthoring::prefab).Shorthand("prefab");
}

void LevelPlayerAuthoring::Bake(ecs::Baker& baker) const {
  baker.Add<LevelPlayer>();
  baker.Add(ecs::TemplateRequest{prefab});
}

}  // namespace Kestrova
