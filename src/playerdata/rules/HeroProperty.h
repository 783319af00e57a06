#pragma once

#include <string>
#include <string_view>

#include "playerdata/IUserData.h"
#include "playerdata/design/Catalog.h"
#include "playerdata/rules/AccessoryStore.h"
#include "playerdata/rules/Cards.h"
#include "playerdata/rules/PropertyBuilder.h"
#include "playerdata/rules/Roles.h"
#include "playerdata/rules/Talents.h"

namespace Kestrova {

/// Works out what the selected role group and card group give the hero in a level.
class HeroProperty {
 public:
  HeroProperty(const design::Catalog& catalog, AccessoryStore& accessories, const Roles& roles, const Talents& talents,
               const Cards& cards)
      : catalog_(catalog), accessories_(accessories), roles_(roles), talents_(talents), cards_(cards) {}

  IUserData::Property ApplyProperty() const;
  /// For a saved run: keeps its skills while their cards and role are in place, and is built otherwise from them and
  /// the worn pieces that have no skill to save.
  IUserData::Property ApplyProperty(const design::Names& cacheSkills) const;

 private:
  /// Swaps the skills of accessories that were taken off for those of the ones worn instead.
  design::Names FollowAccessories(const design::Names& cacheSkills) const;
  const design::Accessory* FindReplacement(const design::Accessory& kind, int othersNeeded) const;
  std::string Counterpart(const std::string& skill, const design::Accessory& replacement) const;

  bool IsInPlace(const std::string& skill) const;
  bool IsPlaced(const design::Card& card) const;
  std::optional<AccessoryInfo> WornIn(const design::AccessorySlot& slot) const;

  IUserData::Property KeepChoices(const design::Names& skills) const;
  IUserData::Property Rebuild(const design::Names& skills) const;
  void AddSavedRole(PropertyBuilder& builder, const design::Role& role, const std::string& skill, bool isFirst) const;
  void AddSavedAccessory(PropertyBuilder& builder, const design::Accessory& kind, const std::string& skill) const;

  const design::Catalog& catalog_;
  AccessoryStore& accessories_;
  const Roles& roles_;
  const Talents& talents_;
  const Cards& cards_;
};

}  // namespace Kestrova
