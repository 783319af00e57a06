/*
 * Turns the manager's cached roles, accessories and slots into the records that the screens draw,
 * and computes the role's attack, defence and hit points. MakeAccessory joins an accessory with
 * its slot, style rows and design entry, and the accessory lists are built on it. The stat path
 * runs from those records through GetRoleAccessoryValue, which folds in stage modifiers, to
 * ApplyRoleStats, which adds talents and applies the base figures. These sums follow groupId_, so
 * the wanted group must be selected before stats are read. Missing tables or rows give empty or
 * fallback values instead of errors.
 */
#include <algorithm>

#include <fmt/format.h>
#include <iterator>

#include "combat/components/EffectTarget.h"
#include "engine/core/Math.h"
#include "level/hud/SkillManager.h"
#include "screens/collection/roles/Mini_RoleManager.h"
#include "screens/collection/roles/RoleHelpers.h"
#include "screens/collection/roles/RoleNeighbours.h"

namespace Kestrova {
namespace {

using roles::Contains;

// Limits talents, stage modifiers and gain texts to the three attributes that ApplyRoleStats turns
// into figures.
bool IsStat(UserAttributeType type) {
  return type == UserAttributeType::Hp || type == UserAttributeType::Attack || type == UserAttributeType::Defence;
}

Mini_Database::RoleItem RoleItemOf(const Mini_Database* database, std::string_view name) {
  return database ? database->GetRoleItem(name) : Mini_Database::RoleItem();
}

// Returns a copy of the names, because the pointer from Find must not outlive the local table. A
// missing database or an unknown role gives an empty list.
std::vector<std::string> SkillNamesOf(const Mini_Database* database, const std::string& roleName) {
  if (!database) return {};
  const auto detail = database->GetSkillDetail();
  const std::vector<std::string>* names = detail.Find(roleName);
  return names ? *names : std::vector<std::string>();
}

// Keeps one entry per skill name, with an empty text where the asset is not found, so positions
// still match those of SkillNamesOf.
std::vector<std::string> SkillDetailsOf(const Mini_Database* database, const std::string& roleName) {
  std::vector<std::string> details;
  for (const std::string& skill : SkillNamesOf(database, roleName)) {
    const auto asset = SkillManager::TryGetAsset(skill);
    details.push_back(asset ? asset->value.detail : std::string());
  }
  return details;
}

}  // namespace

float Mini_RoleManager::GetTalentValue(UserAttributeType type) {
  const IRoleTalents* talents = FindNeighbour<IRoleTalents>();
  return IsStat(type) && talents ? talents->GetTalentValue(type) : 0.0f;
}

// Here slotLevel counts the rows already gained: 0 gives the accessory's own value and 3 gives row
// index 2. Past the end the last row holds, so with 5 rows a level of 9 reads index 4.
float Mini_RoleManager::ValueAt(const UserAccessory& accessory, int slotLevel) const {
  const UserAccessoryStyle* style = FindStyle(accessory.styleID);
  const int rows = style ? static_cast<int>(style->levels.size()) : 0;
  return slotLevel < 1 || rows == 0 ? accessory.attributeValue
                                    : style->levels[std::min(slotLevel, rows) - 1].attributeValue;
}

// Uses the same one-based clamp as ValueAt: stage 2 reads row index 1, and a stage past the table
// reads the last row. The returned reference can point into the accessory passed in, so that
// accessory must stay alive while the result is used.
const UserAccessory::Property& Mini_RoleManager::StageModifiers(const UserAccessory& accessory) const {
  const Stages* stages = StagesOf(accessory.name);
  const int rows = stages ? static_cast<int>(stages->size()) : 0;
  if (accessory.stage < 1 || rows == 0) return accessory.property;
  return (*stages)[std::min(accessory.stage, rows) - 1].property;
}

// The slot's level is zero-based and doubles as the index of the next step. With 5 rows and a slot
// at level 2, the current value comes from row 1, the price and next value from row 2, and the
// record shows level 3 of 5.
Mini_RoleManager::SAccessory Mini_RoleManager::MakeAccessory(const UserAccessory& accessory,
                                                             const UserAccessorySlot& slot) const {
  SAccessory record;
  const UserAccessoryStyle* style = FindStyle(accessory.styleID);
  const int level = slot.level;
  // A slot past its last row still gives what that row gave: only the price and the next value are gone.
  record.attributeValue = ValueAt(accessory, level);
  // Outside the table there is no next step, so the price, the owned count and the next value keep
  // their defaults. TipData reads the empty item name as the sign of that.
  if (style && level >= 0 && std::size_t(level) < style->levels.size()) {
    const UserAccessoryStyle::Level& next = style->levels[level];
    record.needItemName = next.itemName;
    record.needItemCount = next.itemCount;
    record.hasItemCount = GetUItemCount(next.itemName);
    record.nextAttributeValue = ValueAt(accessory, level + 1);
  }
  // Shown levels start at 1. GetSlotData subtracts this 1 again to recover the slot's own level.
  record.level = level + 1;
  record.slotId = slot.id;
  if (style) {
    record.maxLevel = int(style->levels.size());
    record.attributeType = style->attributeType;
  }
  record.accessory = accessory;
  record.item = RoleItemOf(Database(), accessory.name);
  if (const Stages* stages = StagesOf(accessory.name)) record.stages = *stages;
  return record;
}

// Lists the gear that the group uses. The slot comes from the accessory's entry for this group,
// not from its style, since one accessory can hold entries for several groups.
std::vector<Mini_RoleManager::SAccessory> Mini_RoleManager::GetURoleAccessoryData(std::uint32_t groupId) const {
  std::vector<SAccessory> records;
  for (const UserAccessory& accessory : accessorys_) {
    const auto place = std::ranges::find(accessory.groups, groupId, &UserAccessory::Group::groupID);
    if (place == accessory.groups.end()) continue;
    SAccessory& record = records.emplace_back(MakeAccessory(accessory, GetAccessorySlotData(place->slotID)));
    record.theSlotHasAccessory = GetSlotHasAccessory(place->slotID, groupId);
  }
  return records;
}

// The first accessory with this name is taken, whether or not a group uses it, and the slot is
// found by name. An unknown name gives a default record.
Mini_RoleManager::SAccessory Mini_RoleManager::GetURoleAccessoryData(std::string_view name) const {
  const auto found = std::ranges::find(accessorys_, name, &UserAccessory::name);
  if (found == accessorys_.end()) return {};
  SAccessory record = MakeAccessory(*found, GetAccessorySlotData4Name(found->name));
  record.theSlotHasAccessory = true;
  return record;
}

// The counterpart of the group list: an accessory without an entry for this group lands here, so
// the two lists together cover each owned accessory once. With no entry to name a slot, the style
// decides which slot it would go into.
std::vector<Mini_RoleManager::SAccessory> Mini_RoleManager::GetUAccessoryData(std::uint32_t groupId) const {
  std::vector<SAccessory> records;
  for (const UserAccessory& accessory : accessorys_) {
    if (std::ranges::find(accessory.groups, groupId, &UserAccessory::Group::groupID) != accessory.groups.end()) {
      continue;
    }
    const UserAccessorySlot slot = GetAccessorySlotData4StyleId(accessory.styleID);
    SAccessory& record = records.emplace_back(MakeAccessory(accessory, slot));
    record.isNewGet = newAccessory_.contains(accessory.id);
    // Tells whether the group already fills that slot; the screen puts a red point on gear whose
    // slot is still free.
    record.theSlotHasAccessory = GetSlotHasAccessory(slot.id, groupId);
  }
  return records;
}

std::vector<Mini_RoleManager::SAccessory> Mini_RoleManager::GetUAccessoryData() const {
  std::vector<SAccessory> records;
  for (const UserAccessory& accessory : accessorys_) {
    records.push_back(MakeAccessory(accessory, GetAccessorySlotData4StyleId(accessory.styleID)));
  }
  return records;
}

std::map<UserAttributeType, float> Mini_RoleManager::GetRoleAccessoryValue() const {
  std::map<UserAttributeType, float> sums;
  std::vector<UserAccessory::Attribute> modifiers;
  for (const SAccessory& record : GetURoleAccessoryData(groupId_)) {
    sums[record.attributeType] += record.attributeValue;
    std::ranges::copy_if(StageModifiers(record.accessory).attributes, std::back_inserter(modifiers),
                         [](const UserAccessory::Attribute& modifier) { return IsStat(modifier.type); });
  }
  // As in a run, a stage's modifier acts on its own attribute, every factor comes after every addition, and a
  // modifier with no share to act on becomes the share, even a factor.
  std::ranges::stable_sort(modifiers, {}, &UserAccessory::Attribute::opcode);
  for (const UserAccessory::Attribute& modifier : modifiers) {
    // When the attribute has no share yet, try_emplace stores the modifier's value as the share,
    // and the modifier must not be applied a second time. Later modifiers of that type then act on
    // the stored value.
    const auto [sum, isNew] = sums.try_emplace(modifier.type, modifier.value);
    if (isNew) continue;
    sum->second =
        modifier.opcode == UserAccessory::Opcode::Add ? sum->second + modifier.value : sum->second * modifier.value;
  }
  return sums;
}

// Writes only the three figures and reads nothing from the role passed in: the result depends on
// talents, the selected group's gear and the extra shares. Callers may therefore fill in the
// remaining fields before or after this call.
void Mini_RoleManager::ApplyRoleStats(SRole& role, const Shares& extra) const {
  const std::map<UserAttributeType, float> sums = GetRoleAccessoryValue();
  // A run adds the talents' shares and the gear's to one another before they act on her base figures.
  const auto share = [&](UserAttributeType type) {
    const auto found = sums.find(type);
    const auto added = extra.find(type);
    return GetTalentValue(type) + (found == sums.end() ? 0.0f : found->second) +
           (added == extra.end() ? 0.0f : added->second);
  };
  // Whole figures, rounded as a run rounds her hit points: a cut would show 1.05 × 100 as 104.
  const auto whole = [](float value) { return static_cast<float>(engine::RoundToInt(value)); };
  // Talents of 0.2 and gear of 0.3 multiply the base attack by 1.5. Defence has no base figure, so
  // a share of 0.25 becomes 25.
  role.attack = whole(_attack * (1.0f + share(UserAttributeType::Attack)));
  role.defence = whole(100.0f * share(UserAttributeType::Defence));
  // Only the gain is rounded before the base is added: 200 hit points with a share of 0.125 give
  // 200 + 25 = 225.
  const float health = BaseHealth();
  role.hp = health + whole(share(UserAttributeType::Hp) * health);
}

// The base comes from the hero object's EffectTarget; 200 stands in when there is no hero or it
// carries no such component.
float Mini_RoleManager::BaseHealth() const {
  const auto* target = _hero ? _hero->FindInRoot<EffectTarget>() : nullptr;
  return target ? static_cast<float>(target->hp) : 200.0f;
}

// Previews the selected group's role as if the extra shares were already there. An id of 0 means
// that no role holds the group, and the default record is returned untouched.
Mini_RoleManager::SRole Mini_RoleManager::GetURoleDataWith(const Shares& extra) const {
  SRole record = GetURoleData(groupId_);
  if (record.role.id != 0) ApplyRoleStats(record, extra);
  return record;
}

// Compares the figures now with those after adding the share: at 200 base hit points and no other
// shares, 0.1 reads as 200 going to 220. The text is empty for an attribute outside the three
// stats, a share that counts as unset, or a group without a role.
std::string Mini_RoleManager::GetGainText(UserAttributeType type, float share) const {
  const SRole now = GetURoleData(groupId_);
  if (!IsStat(type) || !engine::IsSet(share) || now.role.id == 0) return {};
  const SRole then = GetURoleDataWith({{type, share}});
  const auto figure = [type](const SRole& role) {
    return type == UserAttributeType::Hp ? role.hp : type == UserAttributeType::Attack ? role.attack : role.defence;
  };
  const char* name = type == UserAttributeType::Hp       ? "Health"
                     : type == UserAttributeType::Attack ? "Attack"
                                                         : "Defence";
  return fmt::format("{} {} → {}", name, figure(now), figure(then));
}

// Each owned role shows the same three figures, because ApplyRoleStats works from the selected
// group and not from the role. Here skillDetail holds the description texts.
std::vector<Mini_RoleManager::SRole> Mini_RoleManager::GetUAllRoleData_UnLock() const {
  const Mini_Database* database = Database();
  std::vector<SRole> records;
  for (const UserRole& role : roles_) {
    SRole& record = records.emplace_back();
    record.isNew = newRole_.contains(role.id);
    ApplyRoleStats(record);
    record.role = role;
    record.skillDetail = SkillDetailsOf(database, role.name);
    record.entryIndexs = RoleItemOf(database, role.name).entryIndexs;
  }
  return records;
}

// The skillGroupDamage of -1 is the mark by which the screen recognises a locked role. The id
// stays at its default, so code comparing ids has to test the mark first.
Mini_RoleManager::SRole Mini_RoleManager::LockedRole(const std::string& name, bool isDetail) const {
  const Mini_Database* database = Database();
  // Not the owned roles' base of 10 attack and 200 HP: the locked card shows these.
  SRole record{.attack = 200, .defence = 0, .hp = 10};
  record.role.name = name;
  record.role.skillGroupDamage = -1;
  // The same field carries either description texts or bare skill names. ShowRole_Panel looks its
  // first entry up as an asset name, so the lookup by role name asks for names.
  record.skillDetail = isDetail ? SkillDetailsOf(database, name) : SkillNamesOf(database, name);
  record.entryIndexs = RoleItemOf(database, name).entryIndexs;
  return record;
}

// Ownership is decided by name, since design entries are matched against the owned roles that way.
// Without a database the list is empty.
std::vector<Mini_RoleManager::SRole> Mini_RoleManager::GetUAllRolesData_Lock() const {
  std::vector<SRole> records;
  const Mini_Database* database = Database();
  if (!database) return records;
  for (const Mini_Database::Role& design : database->GetRoles()) {
    if (std::ranges::find(roles_, design.name, &UserRole::name) != roles_.end()) continue;
    records.push_back(LockedRole(design.name, true));
  }
  return records;
}

// The loop does not stop at a match, so the last role listing the group wins. With no holder the
// default record comes back, which GetURoleDataWith recognises by its id of 0.
Mini_RoleManager::SRole Mini_RoleManager::GetURoleData(std::uint32_t groupId) const {
  const UserRole* holder = nullptr;
  for (const UserRole& role : roles_) {
    if (Contains(role.groupIDs, groupId)) holder = &role;
  }
  if (!holder) return {};
  const Mini_Database* database = Database();
  SRole record;
  record.isNew = newRole_.contains(holder->id);
  ApplyRoleStats(record);
  record.role = *holder;
  record.skillDetail = SkillNamesOf(database, holder->name);
  record.entryIndexs = RoleItemOf(database, holder->name).entryIndexs;
  return record;
}

// Unlike the lookup by group, this takes the figures from the role's own attributes and leaves
// gear and talents out. If a type occurs twice, the later entry wins, and absent attributes read
// as an empty list.
Mini_RoleManager::SRole Mini_RoleManager::GetURoleData(std::string_view name) const {
  const Mini_Database* database = Database();
  SRole record;
  const UserRole* owned = nullptr;
  for (const UserRole& role : roles_) {
    if (role.name == name) owned = &role;
  }
  if (owned) {
    const UserRole& role = *owned;
    record.isNew = newRole_.contains(role.id);
    record.role = role;
    record.skillDetail = SkillNamesOf(database, role.name);
    for (const UserAttributeData& attribute : role.attributes.value_or(std::vector<UserAttributeData>())) {
      if (attribute.type == UserAttributeType::Attack) record.attack = attribute.value;
      if (attribute.type == UserAttributeType::Defence) record.defence = attribute.value;
      if (attribute.type == UserAttributeType::Hp) record.hp = attribute.value;
    }
  }
  // An attack still at 0 sends a name found in the design tables to the locked card. A name that
  // the tables do not know returns the record as it stands.
  if (record.attack == 0 && database &&
      std::ranges::find(database->GetRoles(), name, &Mini_Database::Role::name) != database->GetRoles().end()) {
    return LockedRole(std::string(name), false);
  }
  return record;
}

Mini_RoleManager::SAccessory_Smithy Mini_RoleManager::MakeSmithy(const UserAccessory& accessory) const {
  const Mini_Database* database = Database();
  SAccessory_Smithy record;
  record.slotId = int(GetUSlot(accessory.name));
  record.accessory = accessory;
  if (database) record.entryIndexs = database->GetRoleItem(accessory.name, accessory.stageDesc.name).entryIndexs;
  return record;
}

// The first pass must finish counting before the second compares. The count includes the accessory
// itself, so a requirement of 2 is met by three with the same stage name; an empty stage name
// never qualifies.
std::vector<Mini_RoleManager::SAccessory_Smithy> Mini_RoleManager::GetUAccessoryData_Smithy_Stage1() const {
  std::map<std::string, int, std::less<>> perStage;
  for (const UserAccessory& accessory : accessorys_) {
    if (!accessory.stageDesc.name.empty()) ++perStage[accessory.stageDesc.name];
  }
  std::vector<SAccessory_Smithy> records;
  for (const UserAccessory& accessory : accessorys_) {
    SAccessory_Smithy& record = records.emplace_back(MakeSmithy(accessory));
    const auto same = perStage.find(accessory.stageDesc.name);
    record.isCanStage =
        same != perStage.end() && accessory.stageDesc.count > 0 && accessory.stageDesc.count < same->second;
  }
  return records;
}

// Sorts the gear around one chosen accessory: itself first, then those sharing its stage name,
// then the masked rest. An unknown id leaves the stage name empty, which masks everything.
std::vector<Mini_RoleManager::SAccessory_Smithy> Mini_RoleManager::GetUAccessoryData_Smithy_Stage2(
    std::uint32_t accessoryId) const {
  const auto self = std::ranges::find(accessorys_, accessoryId, &UserAccessory::id);
  const std::string stageName = self == accessorys_.end() ? std::string() : self->stageDesc.name;
  std::vector<SAccessory_Smithy> records;
  for (const UserAccessory& accessory : accessorys_) {
    SAccessory_Smithy& record = records.emplace_back(MakeSmithy(accessory));
    if (accessory.id == accessoryId) {
      record.type = AccessoryType_Smithy::Self;
    } else if (!stageName.empty() && accessory.stageDesc.name == stageName) {
      record.type = AccessoryType_Smithy::UpStage;
    } else {
      record.type = AccessoryType_Smithy::Mask;
    }
  }
  const auto rank = [](const SAccessory_Smithy& record) {
    return record.type == AccessoryType_Smithy::Self ? 0 : record.type == AccessoryType_Smithy::UpStage ? 1 : 2;
  };
  // A stable sort keeps the cached order inside each of the three ranks.
  std::ranges::stable_sort(records, {}, rank);
  return records;
}

// No value means that roles may not be shown yet, which differs from an empty list of slots. Slots
// without gear keep the defaults beside their id.
std::optional<std::vector<Mini_RoleManager::SSlotData>> Mini_RoleManager::GetSlotData() const {
  if (!isCanShowRole) return std::nullopt;
  std::vector<SSlotData> records;
  for (const UserAccessorySlot& slot : accessorySlot_) records.push_back({.id = slot.id});
  for (const SAccessory& equipped : GetURoleAccessoryData(groupId_)) {
    const auto record = std::ranges::find(records, equipped.slotId, &SSlotData::id);
    if (record == records.end()) continue;
    record->stage = equipped.accessory.stage;
    record->level = equipped.level - 1;
    record->tagSchoolTargetIndexs = equipped.item.entryIndexs;
    if (const UserAccessorySlot* slot = FirstSlotOfStyle(equipped.accessory.styleID)) record->slotName = slot->name;
    record->name = equipped.accessory.name;
  }
  return records;
}

// An accessory appears once per occurrence of the id: with entries 4, 4 and 7, asking for 4 gives
// two records.
std::vector<Mini_RoleManager::STagSchool> Mini_RoleManager::GetTagSchool_Accessory(int tagSchoolId) const {
  const Mini_Database* database = Database();
  std::vector<STagSchool> records;
  for (const SAccessory& equipped : GetURoleAccessoryData(groupId_)) {
    const auto times = std::ranges::count(equipped.item.entryIndexs, tagSchoolId);
    for (std::ptrdiff_t i = 0; i < times; ++i) {
      records.push_back({roles::ItemSprite(equipped.accessory.name), equipped.accessory.stage,
                         RoleItemOf(database, equipped.accessory.name).entryIndexs});
    }
  }
  return records;
}

// Looks at the role in roleId_ rather than at the holder of the group. A stage of -1 tells the
// caller that the role lacks this tag.
Mini_RoleManager::STagSchool Mini_RoleManager::GetTagSchool_Role(int tagSchoolId) const {
  const Mini_Database* database = Database();
  const UserRole role = GetRoleData(roleId_);
  const Mini_Database::RoleItem item = RoleItemOf(database, role.name);
  if (!Contains(item.entryIndexs, tagSchoolId)) return {.stage = -1};
  return {roles::ItemSprite(role.name), 0, item.entryIndexs};
}

std::vector<std::string> Mini_RoleManager::GetRoleSkillNames() const { return GetURoleData(groupId_).role.skillNames; }

// Finds at which position a first-style accessory lists the skill, then reads that same position
// from the equipped first-style accessory. If the skill is second in its list, names[0] becomes
// the equipped one's second skill; the other two styles give their first skill.
std::array<std::string, 3> Mini_RoleManager::GetAccessorySkillNames(std::string_view skillName) const {
  std::optional<std::size_t> position;
  for (const UserAccessory& accessory : accessorys_) {
    if (accessory.styleID != kFirstSkillStyle) continue;
    const auto found = std::ranges::find(accessory.skillNames, skillName);
    if (found != accessory.skillNames.end()) position = std::size_t(found - accessory.skillNames.begin());
  }
  std::array<std::string, 3> names;
  for (const SAccessory& equipped : GetURoleAccessoryData(groupId_)) {
    const std::vector<std::string>& skills = equipped.accessory.skillNames;
    switch (equipped.accessory.styleID) {
      case kThirdSkillStyle:
        if (!skills.empty()) names[2] = skills.front();
        break;
      case kSecondSkillStyle:
        if (!skills.empty()) names[1] = skills.front();
        break;
      case kFirstSkillStyle:
        // The equipped accessory may list fewer skills than the one where the position was found;
        // the name then stays empty.
        if (position && *position < skills.size()) names[0] = skills[*position];
        break;
      default:
        break;
    }
  }
  return names;
}

std::vector<std::shared_ptr<engine::Sprite>> Mini_RoleManager::GetAccessoryEntrySprite(const std::string& name) {
  return roles::TagIcons(RoleItemOf(Database(), name).entryIndexs);
}

bool Mini_RoleManager::GetCheckEmptySlot() const {
  // A slot is seen through the first accessory of its style, and filled once the selected group uses it.
  std::map<std::uint32_t, bool> isFilled;
  for (const UserAccessory& accessory : accessorys_) {
    const UserAccessorySlot* slot = FirstSlotOfStyle(accessory.styleID);
    if (!slot) continue;
    if (const auto seen = isFilled.find(slot->id); seen != isFilled.end() && seen->second) continue;
    // The slot is entered as empty before the places are read, because a place can only fill a
    // slot that is already in the map. A slot for which no accessory is owned never enters it, so
    // it does not count as empty.
    isFilled.try_emplace(slot->id, false);
    for (const UserAccessory::Group& place : accessory.groups) {
      if (place.groupID != groupId_) continue;
      if (const auto seen = isFilled.find(place.slotID); seen != isFilled.end()) seen->second = true;
    }
  }
  return std::ranges::any_of(isFilled, [](const auto& entry) { return !entry.second; });
}

}  // namespace Kestrova
