/*
 * Fills the hero's record for a level from names of any length, logging and leaving out what does
 * not fit its fixed strings and lists.
 */
#include "level/components/LevelShared.h"

#include "engine/core/Log.h"

namespace Kestrova {
namespace {

bool Admit(std::string_view name) {
  constexpr std::size_t kLongest = engine::FixedString32::kCapacity;
  if (name.size() > kLongest) engine::LogError("\"{}\" is left out: it has more than {} bytes", name, kLongest);
  return name.size() <= kLongest;
}

void Add(LevelPlayerShared::Skills& skills, std::string_view name, float damageScale) {
  // Tested before the name, so a full list logs one message even if the name is too long as well.
  if (skills.full()) {
    engine::LogError("\"{}\" is left out: a hero takes at most {} into a level", name, skills.capacity());
  } else if (Admit(name)) {
    skills.push_back({name, damageScale});
  }
}

}  // namespace

// A refused name also wipes the former one.
void LevelPlayerShared::SetInstanceName(std::string_view name) { instanceName = Admit(name) ? name : ""; }

void LevelPlayerShared::AddActiveSkill(std::string_view name, float damageScale) {
  Add(activeSkills, name, damageScale);
}

void LevelPlayerShared::AddSkillGroup(std::string_view name, float damageScale) { Add(skillGroups, name, damageScale); }

}  // namespace Kestrova
