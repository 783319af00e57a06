#pragma once

#include <span>
#include <vector>

#include "playerdata/records/UserReward.h"
#include "screens/services/popup/Mini_UnLockSkill.h"

namespace Kestrova {

class IStoreMirrors;

/// Where a screen's copy of the reward chain departs from the paid items' own. The defaults are the paid items'
/// chain, which also serves the offer cards, the confirm dialog and the first-charge offers.
///
/// - A stage reward row: `creditEnergy = true`, `showEveryReward = true`; it takes the fly-in from what it credits.
/// - Travel: `showEveryReward = true`; it shows the entries only when there are any.
///
/// Every copy raises the lobby's energy maximum and hands roles to the role cache, as the paid items' chain does.
struct RewardDispatchSwitches {
  /// Energy is added to the lobby's energy at once, so its entry must not fly in as well.
  bool creditEnergy = false;
  /// Every reward is shown, the energy maximum too, and a card without its rarity's stage marker.
  bool showEveryReward = false;
  /// The shop's mirrors to update; null takes the registry's "MiniStoreLoginManager".
  IStoreMirrors* store = nullptr;
};

/// Brings the lobby's mirrors, the shop's mirrors, the card collection and the role cache up to date with rewards
/// that the player-data service has already granted and stored, and answers the popup's entries in reward order. The
/// caller shows them and hides its loading overlay. A screen that is not in the menu is skipped.
std::vector<Mini_UnLockSkill::Skill> DispatchRewards(std::span<const UserReward> rewards,
                                                     const RewardDispatchSwitches& switches = {});

}  // namespace Kestrova
