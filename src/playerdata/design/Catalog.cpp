/*
 * Turns the checked design tables into lookups: a road of all stages in level order, and a map
 * from each skill to its source. The constructor checks first, because the later steps look rows
 * up by name.
 */
#include "playerdata/design/Catalog.h"

#include "playerdata/design/Check.h"

namespace Kestrova::design {

Catalog::Catalog(const Tables& source) : tables(source) {
  Check(*this);
  LayOutRoad();
  IndexSkillSources();
}

std::span<const LevelStage> Catalog::Road(int levelCount) const {
  return std::span(road_).first(levelStarts_[levelCount]);
}

std::span<const LevelStage> Catalog::StagesOf(const Level& level) const {
  // With levels of 3 and 2 stages, `levelStarts_` is {0, 3, 5}: the second level, id 2, takes the
  // first 5 stages and keeps the last 2.
  return Road(levels.IDOf(level)).last(level.stageNames.size());
}

std::string_view Catalog::GetSkillGroupName(std::string_view skill) const {
  const Skill* row = skills.Find(skill);
  return row ? std::string_view(row->group) : "";
}

Names Catalog::GetSkillGroupSkillNames(std::string_view skill) const {
  const std::string_view group = GetSkillGroupName(skill);
  if (group.empty()) return {std::string(skill)};
  Names names;
  for (const Skill& member : skillGroups_[group]) names.push_back(member.name);
  return names;
}

void Catalog::LayOutRoad() {
  std::size_t rewardCount = 0;
  for (const Level& level : levels) {
    for (int index = 0; const std::string& name : level.stageNames) {
      const Stage& stage = stages[name];
      // The reward count is read before this stage's rewards are added, so it marks where they
      // begin.
      road_.push_back({level, stage, index++, ToID(road_.size()), ToID(rewardCount)});
      rewardCount += stage.indirectRewards.size();
    }
    levelStarts_.push_back(road_.size());
  }
}

void Catalog::IndexSkillSources() {
  for (const Card& card : cards) AddSkillSource(card.skillName, &card);
  for (const Role& role : roles) {
    for (const std::string& skill : role.skillNames) {
      // Ungrouped skills are skipped, so several roles may share one.
      if (!GetSkillGroupName(skill).empty()) AddSkillSource(skill, &role);
    }
  }
  for (const Accessory& kind : accessories) {
    if (!kind.skillName.empty()) AddSkillSource(kind.skillName, &kind);
  }
}

void Catalog::AddSkillSource(std::string_view skill, SkillInfo source) {
  for (const std::string& name : GetSkillGroupSkillNames(skill)) {
    // A source for one skill covers its whole group, so even a single role listing two skills of
    // one group throws.
    if (!skillSources_.emplace(name, source).second) {
      throw engine::Error("the skill \"{}\" is given by more than one card, role or accessory", name);
    }
  }
}

}  // namespace Kestrova::design
