#pragma once

#include "engine/core/Flags.h"

namespace Kestrova {

/// The unlocking of the menu's features. A `First` bit stays set until the player has used the feature; the member
/// without the suffix holds that bit and one that stays for good.
enum class MenuFlag {
  PurchasesUnlockFirst = 1 << 0,
  PurchasesUnlock = 3 << 0,
  TalentsUnlockFirst = 1 << 2,
  TalentsUnlock = 3 << 2,
  CardsCreated = 1 << 4,
  CardsUnlockFirst = 1 << 5,
  CardsUnlock = 3 << 5,
  CardUnlockFirst = 1 << 7,
  CardUnlock = 3 << 7,
  CardUpgradeFirst = 1 << 9,
  CardUpgrade = 3 << 9,
  CardReplaceFirst = 1 << 11,
  CardReplace = 3 << 11,
  RolesCreated = 1 << 13,
  RolesUnlockFirst = 1 << 14,
  RolesUnlock = 3 << 14,
  UnlockFirst = PurchasesUnlockFirst | TalentsUnlockFirst | CardsUnlockFirst | CardUnlockFirst | CardUpgradeFirst |
                CardReplaceFirst | RolesUnlockFirst,
};

using MenuFlags = engine::Flags<MenuFlag>;

/// A feature's state as the `Unlock` and `UnlockFirst` of an answer's own flags.
template <class Flag>
engine::Flags<Flag> UnlockState(MenuFlags flags, MenuFlag feature) {
  const MenuFlags state = flags & feature;
  if (state.HasAny(MenuFlag::UnlockFirst)) return Flag::UnlockFirst;
  if (state.HasAny(feature)) return Flag::Unlock;
  return {};
}

}  // namespace Kestrova
