/*
 * Reports the roles, items and accessories the player owns, and places roles in groups. The first
 * query also grants the starting set, with RolesCreated as the mark that this has been done.
 * Placements are stored by name for each group, and RoleIn resolves them to catalog rows for the
 * records.
 */
#include "playerdata/rules/Roles.h"

#include "playerdata/stored/Saved.h"

namespace Kestrova {

Roles::Roles(const design::Catalog& catalog, const Rewards& rewards, const Talents& talents,
             const Accessories& accessories)
    : catalog_(catalog),
      rewards_(rewards),
      talents_(talents),
      accessories_(accessories),
      groups_(catalog.roleGroups, saved::SelectedRoleGroup()) {}

const design::Role* Roles::RoleIn(std::string_view group) const {
  return saved::PlacedRole(group).FindIn(catalog_.roles);
}

IUserData::Roles Roles::QueryRoles() const {
  // The flags are read before the defaults are granted, so the unlock state in the answer is the
  // one from before the grant. The lists are built after it and include the defaults.
  const MenuFlags menu = saved::Menu().value();
  if (!menu.Has(MenuFlag::RolesCreated)) GrantDefaults();

  IUserData::Roles answer{.flag = UnlockState<IUserData::Roles::Flag>(menu, MenuFlag::RolesUnlock),
                          .selectedGroupID = groups_.selectedID(),
                          .groups = groups_.List(),
                          .accessories = accessories_.ListOwned(),
                          .accessorySlots = accessories_.ListSlots(),
                          .accessoryStyles = accessories_.ListStyles()};
  for (const design::Named& item : catalog_.items) {
    const int count = saved::ItemCount(item.name).value();
    // Items the player has none of are left out.
    if (count > 0) answer.items.push_back({item.name, catalog_.items.IDOf(item), count});
  }
  for (const design::Role& role : catalog_.roles) {
    if (saved::OwnsRole(role.name)) answer.roles.push_back(RecordOf(role));
  }
  return answer;
}

UserRole Roles::QueryRole(std::uint32_t roleID) const {
  const design::Role* role = catalog_.roles.Find(roleID);
  // An unknown role and one that is not owned both give an empty record.
  return role && saved::OwnsRole(role->name) ? RecordOf(*role) : UserRole();
}

bool Roles::SetRole(std::uint32_t roleID, std::uint32_t groupID) const {
  const design::Role* role = catalog_.roles.Find(roleID);
  const design::Named* group = catalog_.roleGroups.Find(groupID);
  if (!role || !group) return false;

  const StoredName placed = saved::PlacedRole(group->name);
  // Placing a role where it already stands takes it out, so repeating the same call toggles the
  // place. Another role simply replaces the one before.
  if (placed.value() == role->name) {
    placed.Delete();
  } else {
    placed.set_value(role->name);
  }
  return true;
}

void Roles::GrantDefaults() const {
  // The defaults go through ApplyOneReward, which leaves the pending rewards for the next granted
  // list.
  for (const design::Default& item : catalog_.tables._itemDefaults) {
    rewards_.ApplyOneReward({item.name, UserRewardType::Item, item.count});
  }
  for (const std::string& role : catalog_.tables._roleDefaults) {
    rewards_.ApplyOneReward({role, UserRewardType::Role, 1});
    // Each default role takes the place in every group, so the last one listed stays: with A and
    // then B, all groups hold B.
    for (const design::Named& group : catalog_.roleGroups) saved::PlacedRole(group.name).set_value(role);
  }
  accessories_.GrantDefaults();
  // Set last, so a grant that was cut short is run again by the next query.
  saved::Menu().Set(MenuFlag::RolesCreated);
}

UserRole Roles::RecordOf(const design::Role& role) const {
  TalentBonus bonus = talents_.CollectRoleAttributes(role.name);
  UserRole record{role.name, catalog_.roles.IDOf(role), bonus.skillGroupDamage};
  // The record's attributes keep their initial state when the talents give none.
  if (!bonus.attributes.empty()) record.attributes = std::move(bonus.attributes);
  for (const std::string& skill : role.skillNames) {
    for (std::string& name : catalog_.GetSkillGroupSkillNames(skill)) record.skillNames.push_back(std::move(name));
  }
  for (const design::Named& group : catalog_.roleGroups) {
    // Comparing addresses works because both point to rows of the same catalog table. A group
    // without a placed role matches nothing.
    if (RoleIn(group.name) == &role) record.groupIDs.push_back(catalog_.roleGroups.IDOf(group));
  }
  return record;
}

}  // namespace Kestrova
