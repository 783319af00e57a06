#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "playerdata/IUserData.h"
#include "playerdata/design/Catalog.h"

namespace Kestrova {

/// What the bought talents give one role.
struct TalentBonus {
  float skillGroupDamage = 0;
  std::vector<UserAttributeData> attributes;
};

/// The bonuses that are bought once, for gold.
class Talents {
 public:
  explicit Talents(const design::Catalog& catalog) : catalog_(catalog) {}

  /// The general talents and those of the named role, if any.
  TalentBonus CollectRoleAttributes(std::string_view roleName) const;

  IUserData::Talents QueryTalents() const;
  bool CollectTalent(std::uint32_t talentID) const;
  std::vector<UserTalent> QueryRoleTalents(std::uint32_t roleID) const;
  /// The bare purchase, which neither ends the first-time state nor counts for quests.
  bool UpgradeRoleTalent(std::uint32_t talentID) const;

 private:
  UserTalent RecordOf(const design::Talent& talent) const;

  const design::Catalog& catalog_;
};

}  // namespace Kestrova
