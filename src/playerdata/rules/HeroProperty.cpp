#include "playerdata/rules/HeroProperty.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "playerdata/stored/Saved.h"

namespace Kestrova {

IUserData::Property HeroProperty::ApplyProperty() const {
  PropertyBuilder builder(catalog_);

  // The guide level is played before the player has a role.
  const design::Role* role = roles_.RoleIn(roles_.selectedGroup());
  const TalentBonus bonus = talents_.CollectRoleAttributes(role ? role->name : "");
  builder.AddTalents(bonus);
  if (role) {
    builder.set_instanceName(role->instanceName);
    for (const std::string& skill : role->skillNames) builder.AddSkill(skill, bonus.skillGroupDamage);
  }

  for (const design::AccessorySlot& slot : catalog_.accessorySlots) {
    if (const auto worn = WornIn(slot)) {
      const int level = saved::SlotLevel(slot.name).value();
      builder.AddAccessory(*worn->kind, worn->stage, slot.styleName, level, worn->kind->skillName);
    }
  }
  for (const design::Card& card : catalog_.cards) {
    if (IsPlaced(card)) builder.AddSkill(card.skillName, cards_.DamageOf(card));
  }
  return std::move(builder).Finish();
}

IUserData::Property HeroProperty::ApplyProperty(const design::Names& cacheSkills) const {
  const design::Names skills = FollowAccessories(cacheSkills);
  const bool isIntact = std::ranges::all_of(skills, [&](const std::string& skill) { return IsInPlace(skill); });
  return isIntact ? KeepChoices(skills) : Rebuild(skills);
}

design::Names HeroProperty::FollowAccessories(const design::Names& cacheSkills) const {
  design::Names skills;
  std::unordered_map<std::string_view, int> replacedByStyle;
  for (const std::string& skill : cacheSkills) {
    const auto* kind = catalog_.TryGetSkill<design::Accessory>(skill);
    const auto* replacement = kind ? FindReplacement(*kind, replacedByStyle[kind->styleName] + 1) : nullptr;
    if (!replacement) {
      skills.push_back(skill);
      continue;
    }
    // A replacement without a skill drops the saved one and stays free for the next skill of its style.
    if (replacement->skillName.empty()) continue;
    ++replacedByStyle[kind->styleName];
    skills.push_back(Counterpart(skill, *replacement));
  }
  return skills;
}

// Only the last slot of the style can supply the replacement, and only when enough of its slots hold other kinds.
const design::Accessory* HeroProperty::FindReplacement(const design::Accessory& kind, int othersNeeded) const {
  std::optional<AccessoryInfo> worn;
  int others = 0;
  for (const design::AccessorySlot& slot : catalog_.SlotsOf(kind.styleName)) {
    worn = WornIn(slot);
    if (worn && worn->kind == &kind) return nullptr;
    if (worn) ++others;
  }
  return worn && others >= othersNeeded ? worn->kind : nullptr;
}

// The skill as far up the replacement's group as this one is in its own, or that group's last.
std::string HeroProperty::Counterpart(const std::string& skill, const design::Accessory& replacement) const {
  if (catalog_.GetSkillGroupName(skill).empty()) return replacement.skillName;
  const design::Names from = catalog_.GetSkillGroupSkillNames(skill);
  const design::Names to = catalog_.GetSkillGroupSkillNames(replacement.skillName);
  const std::size_t rank = std::ranges::find(from, skill) - from.begin();
  return to[std::min(rank, to.size() - 1)];
}

bool HeroProperty::IsInPlace(const std::string& skill) const {
  if (const auto* card = catalog_.TryGetSkill<design::Card>(skill)) return IsPlaced(*card);
  const auto* role = catalog_.TryGetSkill<design::Role>(skill);
  return !role || role == roles_.RoleIn(roles_.selectedGroup());
}

bool HeroProperty::IsPlaced(const design::Card& card) const {
  return saved::CardPosition(cards_.selectedGroup(), card.name).value() != saved::kNotPlaced;
}

// A slot keeps the id of an accessory that the smithy has consumed, and then counts as empty.
std::optional<AccessoryInfo> HeroProperty::WornIn(const design::AccessorySlot& slot) const {
  return accessories_.TryGetAccessory(saved::EquippedAccessory(roles_.selectedGroup(), slot.name).value());
}

// No two sources share a group, so a saved skill of the same group is the same skill at the rank the run had reached.
IUserData::Property HeroProperty::KeepChoices(const design::Names& skills) const {
  IUserData::Property property = ApplyProperty();
  for (IUserData::Skill& entry : *property.skills) {
    if (entry.type != UserSkillType::Individual || !catalog_.HasSource(entry.name)) continue;
    const design::Names family = catalog_.GetSkillGroupSkillNames(entry.name);
    const auto chosen = std::ranges::find_first_of(skills, family);
    if (chosen != skills.end()) entry.name = *chosen;
  }
  return property;
}

IUserData::Property HeroProperty::Rebuild(const design::Names& skills) const {
  PropertyBuilder builder(catalog_);
  std::unordered_set<const design::Role*> roles;
  for (const std::string& skill : skills) {
    if (const auto* card = catalog_.TryGetSkill<design::Card>(skill)) {
      builder.AddSkill(skill, cards_.DamageOf(*card));
    } else if (const auto* role = catalog_.TryGetSkill<design::Role>(skill)) {
      AddSavedRole(builder, *role, skill, roles.insert(role).second);
    } else if (const auto* kind = catalog_.TryGetSkill<design::Accessory>(skill)) {
      AddSavedAccessory(builder, *kind, skill);
    }
  }
  // A piece without a skill never shows in the saved list, yet she still wears it.
  for (const design::AccessorySlot& slot : catalog_.accessorySlots) {
    const auto worn = WornIn(slot);
    if (worn && worn->kind->skillName.empty()) {
      builder.AddAccessory(*worn->kind, worn->stage, slot.styleName, saved::SlotLevel(slot.name).value(), "");
    }
  }
  return std::move(builder).Finish();
}

void HeroProperty::AddSavedRole(PropertyBuilder& builder, const design::Role& role, const std::string& skill,
                                bool isFirst) const {
  const TalentBonus bonus = talents_.CollectRoleAttributes(role.name);
  builder.set_instanceName(role.instanceName);
  builder.AddEntry(UserSkillType::Individual, skill, bonus.skillGroupDamage);
  if (!isFirst) return;

  builder.AddTalents(bonus);
  for (const std::string& name : role.skillNames) {
    if (const std::string_view group = catalog_.GetSkillGroupName(name); group.empty()) {
      builder.AddEntry(UserSkillType::Individual, name, bonus.skillGroupDamage);
    } else {
      builder.AddEntry(UserSkillType::Group, group, bonus.skillGroupDamage);
    }
  }
}

// Where it was worn is not saved, so it counts with the best slot of its style and the best stage that is owned.
void HeroProperty::AddSavedAccessory(PropertyBuilder& builder, const design::Accessory& kind,
                                     const std::string& skill) const {
  int slotLevel = 0;
  for (const design::AccessorySlot& slot : catalog_.SlotsOf(kind.styleName)) {
    slotLevel = std::max(slotLevel, saved::SlotLevel(slot.name).value());
  }
  int stage = 0;
  for (const AccessoryInfo& owned : accessories_.All()) {
    if (owned.kind == &kind) stage = std::max(stage, owned.stage);
  }
  builder.AddAccessory(kind, stage, kind.styleName, slotLevel, skill);
}

}  // namespace Kestrova
