/*
 * Declares the rules for the card collection, with the choice of a card group handed straight to
 * Loadouts. The methods are const even where they change something, because the changes go to
 * saved data and not to members.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "playerdata/IUserData.h"
#include "playerdata/design/Catalog.h"
#include "playerdata/rules/Loadouts.h"
#include "playerdata/rules/Rewards.h"

namespace Kestrova {

/// The card collection and its groups.
class Cards {
 public:
  Cards(const design::Catalog& catalog, const Rewards& rewards);

  std::string_view selectedGroup() const { return groups_.selectedName(); }
  /// The damage of the card's skills at its present level.
  float DamageOf(const design::Card& card) const;

  IUserData::Cards QueryCards() const;
  UserCard QueryCard(std::uint32_t cardID) const;
  // An id outside the group table returns false and leaves the earlier selection in place.
  bool SetCardGroup(std::uint32_t groupID) const { return groups_.Select(groupID); }
  bool SetCard(std::uint32_t cardID, std::uint32_t groupID, int position) const;
  bool UpgradeCard(std::uint32_t cardID) const;

 private:
  void GrantDefaults() const;
  UserCard RecordOf(const design::Card& card) const;
  UserCardStyle RecordOf(const design::Named& style) const;

  // Both are held by reference, so the catalog and the rewards must outlive this object.
  const design::Catalog& catalog_;
  const Rewards& rewards_;
  Loadouts groups_;
};

}  // namespace Kestrova
