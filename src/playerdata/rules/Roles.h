#pragma once

#include <cstdint>
#include <string_view>

#include "playerdata/IUserData.h"
#include "playerdata/design/Catalog.h"
#include "playerdata/rules/Accessories.h"
#include "playerdata/rules/Loadouts.h"
#include "playerdata/rules/Rewards.h"
#include "playerdata/rules/Talents.h"

namespace Kestrova {

/// The heroes and their groups.
class Roles {
 public:
  Roles(const design::Catalog& catalog, const Rewards& rewards, const Talents& talents, const Accessories& accessories);

  std::string_view selectedGroup() const { return groups_.selectedName(); }
  /// Null when the group is empty, or its saved role is gone from the table.
  const design::Role* RoleIn(std::string_view group) const;

  IUserData::Roles QueryRoles() const;
  UserRole QueryRole(std::uint32_t roleID) const;
  bool SetRoleGroup(std::uint32_t groupID) const { return groups_.Select(groupID); }
  bool SetRole(std::uint32_t roleID, std::uint32_t groupID) const;

 private:
  void GrantDefaults() const;
  UserRole RecordOf(const design::Role& role) const;

  const design::Catalog& catalog_;
  const Rewards& rewards_;
  const Talents& talents_;
  const Accessories& accessories_;
  Loadouts groups_;
};

}  // namespace Kestrova
