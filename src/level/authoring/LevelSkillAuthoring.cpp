/*
 * Bakes the rules for levelling up: which skills follow each other, which groups they belong to
 * and how they are weighted. Everything rests on the skill index of the SkillDefinition baked
 * earlier: the names, the skills and the first rows of skillGroups all use it. Bake lays out these
 * rows first, then lets the groups fill in their chains of steps, and last applies the settings of
 * single skills on top. The name lists must be filled before a lookup in them can succeed.
 */
#include "level/authoring/LevelSkillAuthoring.h"

#include "combat/components/SkillDefinition.h"
#include "engine/core/Lists.h"
#include "engine/core/Type.h"
#include "framework/NameHelper.h"
#include "level/authoring/WholeName.h"

namespace Kestrova {

using engine::Error;

namespace {

// The index is the skill's place in the owner's definition, so it also fits the baked skills.
int SkillIndex(const LevelSkillNameDefinition& names, std::string_view name) {
  const int index = Nerq::NameHelper::IndexOf(names.skills, name);
  if (index == -1) throw Error("there is no skill \"{}\"", name);
  return index;
}

std::vector<int> SkillIndices(const LevelSkillNameDefinition& names, const LevelSkillAuthoring::Step& step) {
  std::vector<int> indices;
  for (const std::string& name : step.names) indices.push_back(SkillIndex(names, name));
  return indices;
}

}  // namespace

void LevelSkillAuthoring::Step::Describe(engine::Type<Step>& type) { type.ReadWith(&Step::Read); }

void LevelSkillAuthoring::Step::Read(const engine::Node& node, engine::Reader&) {
  for (const engine::Node& name : node.oneOrMore()) names.push_back(name.text());
}

void LevelSkillAuthoring::Group::Describe(engine::Type<Group>& type) {
  type.Field("weight", &Group::weight)
      .Field("steps", &Group::steps)
      .Shorthand("steps")
      .AfterLoad([](const Group& group) {
        // Zero is accepted; only a negative weight is refused.
        if (group.weight < 0) throw Error("the weight of a group cannot be negative");
      });
}

void LevelSkillAuthoring::Skill::Describe(engine::Type<Skill>& type) {
  type.Field("group", &Skill::group)
      .Field("next", &Skill::next)
      .Field("priority", &Skill::priority)
      .Field("links", &Skill::links)
      .Field("slotWeight", &Skill::slotWeight)
      .AfterLoad([](const Skill& skill) {
        if (skill.priority < 0 || skill.slotWeight < 0) throw Error("priority and slotWeight cannot be negative");
      });
}

void LevelSkillAuthoring::Describe(engine::Type<LevelSkillAuthoring>& type) {
  type.Field("maxActiveCount", &LevelSkillAuthoring::maxActiveCount)
      .Field("priorities", &LevelSkillAuthoring::priorities)
      .Field("groups", &LevelSkillAuthoring::groups)
      .Field("skills", &LevelSkillAuthoring::skills)
      .Field("allowed", &LevelSkillAuthoring::allowed);
}

void LevelSkillAuthoring::Bake(ecs::Baker& baker) const {
  // Finds only what has been baked already, so the order in which the components are written
  // matters.
  const auto* owner = baker.Find<SkillDefinitionData>();
  if (!owner) throw Error("levelling up needs a SkillAuthoring written before it");

  auto names = std::make_shared<LevelSkillNameDefinition>();
  auto definition = std::make_shared<LevelSkillDefinition>();
  definition->maxActiveCount = maxActiveCount;
  for (const int count : priorities) definition->priorities.push_back({count});
  for (const SkillDefinition::Skill& skill : owner->definition->skills) {
    // Makes an empty skill and a row that holds its index. With four skills, rows 0 to 3 are
    // theirs and the first link gets row 4.
    names->skills.push_back(WholeName<engine::FixedString32>(skill.name));
    // The slot machine takes the first row that bears a skill's index, so its rows come before all links.
    definition->skillGroups.push_back({engine::Append(definition->skills, {}), Skill().slotWeight});
  }
  for (const auto& [name, group] : groups) {
    names->groups.push_back(WholeName<engine::FixedString32>(name));
    BakeGroup(group, *names, *definition);
  }
  // Has to follow the groups: BakeGroup replaces a whole skill, which would wipe the priority and
  // links set here, and it would take a group set here for a second step.
  for (const auto& [name, skill] : skills) BakeSkill(SkillIndex(*names, name), skill, *names, *definition);

  auto& allowedGroups = baker.Add<LevelSkillGroup>();
  for (const auto& [name, scale] : allowed) allowedGroups.push_back({groups.IndexOf(name, "skill group"), scale});
  baker.Add(LevelSkillNameDefinitionData{std::move(names)});
  baker.Add(LevelSkillDefinitionData{std::move(definition)});
  baker.Add<LevelSkillVersion>();
  baker.AddSwitchedOff<LevelSkill>();
}

void LevelSkillAuthoring::BakeGroup(const Group& group, const LevelSkillNameDefinition& names,
                                    LevelSkillDefinition& definition) const {
  const int groupIndex = std::ssize(definition.groups);
  std::vector<int> following;
  // Goes from the last step to the first, so that the successors are known when a skill is
  // written. For the steps A, then B and C, then D: D gets no successor, B and C get D, A gets B
  // and C, and the group starts with A.
  for (auto step = group.steps.rbegin(); step != group.steps.rend(); ++step) {
    std::vector<int> indices = SkillIndices(names, *step);
    for (const int index : indices) {
      // Also catches a skill that is in two groups, or named twice in one step, as its first visit
      // has set the index.
      if (definition.skills[index].groupIndex != -1) throw Error("\"{}\" is in two steps", names.skills[index]);
      definition.skills[index] = {.groupIndex = groupIndex, .nextSkillIndices = following};
    }
    following = std::move(indices);
  }
  definition.groups.push_back({group.weight, std::move(following)});
}

void LevelSkillAuthoring::BakeSkill(int index, const Skill& skill, const LevelSkillNameDefinition& names,
                                    LevelSkillDefinition& definition) const {
  LevelSkillDefinition::Skill& baked = definition.skills[index];
  baked.priority = skill.priority;
  // An empty group keeps the one from the steps. Likewise, `next` replaces the successors from the
  // steps only when it is written.
  if (!skill.group.empty()) baked.groupIndex = groups.IndexOf(skill.group, "skill group");
  if (skill.next) baked.nextSkillIndices = SkillIndices(names, *skill.next);
  for (const auto& [group, weight] : skill.links) {
    // Here the first value is the index of a group, while in the leading rows it is that of a
    // skill.
    const LevelSkillDefinition::SkillGroup link{groups.IndexOf(group, "skill group"), weight};
    baked.skillGroupIndices.push_back(engine::Append(definition.skillGroups, link));
  }
  // Works because row and skill share an index. Skills without an entry of their own keep the
  // default weight.
  definition.skillGroups[index].weight = skill.slotWeight;
}

void LevelSkillPickableAuthoring::Describe(engine::Type<LevelSkillPickableAuthoring>& type) {
  type.Field("min", &LevelSkillPickable::min)
      .Field("max", &LevelSkillPickable::max)
      .Field("priorityToStyleIndex", &LevelSkillPickable::priorityToStyleIndex)
      .Field("selection", &LevelSkillPickable::selection);
}

void LevelSkillPickableAuthoring::Bake(ecs::Baker& baker) const {
  constexpr int kMostChoices = 100;
  if (min < 0 || min > max || max > kMostChoices) throw Error("choices need 0 <= min <= max <= {}", kMostChoices);
  // A selection of -1 is let through; anything lower is refused.
  if (priorityToStyleIndex < 0 || selection < -1) throw Error("there is no such card layout or panel");
  // The conversion cuts it down to the base, so that the component is added as LevelSkillPickable
  // and not as the authoring type.
  baker.Add(LevelSkillPickable(*this));
}

}  // namespace Kestrova
