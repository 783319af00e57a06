/*
 * Gathers the hero's attributes and skills from talents, direct entries and worn accessories. Base
 * values go straight into the two result lists, while the modifiers of an accessory's stage are
 * held back until Finish, so a factor also reaches what was added after that accessory. Apply
 * changes the first entry that matches, whereas AddTalents and AddEntry append without merging.
 */
#include "playerdata/rules/PropertyBuilder.h"

#include <algorithm>
#include <iterator>

namespace Kestrova {
namespace {

using Opcode = UserAccessory::Opcode;

// Every opcode other than Add multiplies.
float Modify(float value, Opcode opcode, float operand) {
  return opcode == Opcode::Add ? value + operand : value * operand;
}

}  // namespace

// Entries are appended unmerged, so talents added before the accessories let a slot's value be
// summed into the talent's entry.
void PropertyBuilder::AddTalents(const TalentBonus& bonus) {
  std::ranges::copy(bonus.attributes, std::back_inserter(attributes_));
}

void PropertyBuilder::AddEntry(UserSkillType type, std::string_view name, float damage) {
  skills_.push_back({type, std::string(name), damage});
}

void PropertyBuilder::AddSkill(std::string_view name, float damage) {
  // A piece worn in two slots of its style, as the defaults are, gives its skill once.
  const auto isSame = [&](const IUserData::Skill& skill) {
    // Only Individual entries count as duplicates; a group that shares the name does not block the
    // skill.
    return skill.type == UserSkillType::Individual && skill.name == name;
  };
  // The first damage given for a skill stands, and leaving here also keeps its group from being
  // entered again.
  if (std::ranges::any_of(skills_, isSame)) return;
  AddEntry(UserSkillType::Individual, name, damage);
  if (const std::string_view group = catalog_.GetSkillGroupName(name); !group.empty()) {
    AddEntry(UserSkillType::Group, group, damage);
  }
}

void PropertyBuilder::AddAccessory(const design::Accessory& kind, int stage, std::string_view slotStyle, int slotLevel,
                                   std::string_view skill) {
  spawnerLayerMask_ |= kind.spawnerLayerMask;

  // The attribute comes from the style of the slot and its value from the slot's level. Without a
  // row for that level the accessory's own value is used and its skill starts at 0 damage.
  const design::AccessoryLevel* level = catalog_.SlotLevels(slotStyle).At(slotLevel);
  Apply(UserAccessory::Attribute{catalog_.accessoryStyles[slotStyle].attributeType, Opcode::Add,
                                 level ? level->attributeValue : kind.attributeValue});
  if (!skill.empty()) AddSkill(skill, level ? level->skillDamage : 0);

  // A stage without a row falls back to the modifiers of the accessory itself.
  const design::AccessoryStage* row = catalog_.StagesOf(kind).At(stage);
  const UserAccessory::Property& modifiers = row ? row->property : kind.property;
  std::ranges::copy(modifiers.attributes, std::back_inserter(modifiers_.attributes));
  std::ranges::copy(modifiers.skills, std::back_inserter(modifiers_.skills));
}

template <class Modifier>
void PropertyBuilder::ApplyAll(std::vector<Modifier>& modifiers) {
  // The order decides the result: 10 with an addition of 5 and a factor of 2 gives (10 + 5) * 2 =
  // 30, not 25. A stable sort keeps modifiers of equal opcode in the order they were added.
  std::ranges::stable_sort(modifiers, {}, &Modifier::opcode);
  for (const Modifier& modifier : modifiers) Apply(modifier);
}

// Moves the collected lists out, so the builder is spent afterwards and has to be called as an
// rvalue.
IUserData::Property PropertyBuilder::Finish() && {
  ApplyAll(modifiers_.attributes);
  ApplyAll(modifiers_.skills);
  return {std::move(instanceName_), spawnerLayerMask_, std::move(skills_), std::move(attributes_)};
}

// A modifier without an entry to act on becomes the entry, even a factor.
void PropertyBuilder::Apply(const UserAccessory::Attribute& modifier) {
  const auto entry = std::ranges::find(attributes_, modifier.type, &UserAttributeData::type);
  if (entry == attributes_.end()) {
    attributes_.push_back({modifier.type, modifier.value});
  } else {
    entry->value = Modify(entry->value, modifier.opcode, modifier.value);
  }
}

void PropertyBuilder::Apply(const UserAccessory::Skill& modifier) {
  const auto entry = std::ranges::find_if(skills_, [&](const IUserData::Skill& skill) {
    return skill.type == modifier.type && skill.name == modifier.name;
  });
  if (entry == skills_.end()) {
    AddEntry(modifier.type, modifier.name, modifier.damage);
  } else {
    entry->damage = Modify(entry->damage, modifier.opcode, modifier.damage);
  }
}

}  // namespace Kestrova
