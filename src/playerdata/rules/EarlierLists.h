#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "playerdata/design/Catalog.h"

namespace Kestrova {

/// The first form of the meta-game, kept beside the present one: a list of stages that pay gold and super weapons,
/// and the lists of the skills and weapons won.
class EarlierLists {
 public:
  explicit EarlierLists(const design::Catalog& catalog) : catalog_(catalog) {}

  /// Notes the stages that a collected run has passed. The first clear of a level also wins their cards as skills.
  static void CollectLevelLegacy(std::span<const design::LevelStage> passed, bool isFirstClear);

  std::vector<UserStage_v0> QueryStages() const;
  bool CollectStage(std::uint32_t stageID) const;
  std::vector<UserSkill> QuerySkills() const;
  std::vector<UserWeapon> QueryWeapons() const;
  bool SelectWeapon(std::uint32_t weaponID) const;

 private:
  const design::Catalog& catalog_;
};

}  // namespace Kestrova
