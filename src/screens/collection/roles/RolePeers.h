#pragma once

#include <functional>
#include <string>

#include "playerdata/records/UserRole.h"

namespace Kestrova {

/// What the role cache asks of the menu screens around it: the role screen, the tag schools, the talents, the shop,
/// the card screen and the stage panel. Each of those fills in its own entries when it is created and empties them
/// when it goes. An empty entry does nothing and answers false, zero or an empty name, so the cache works in a menu
/// that lacks some of them.
struct RolePeers {
  static RolePeers& Get();

  /// The role screen's red points for an upgradeable slot and an up-stageable accessory (which it passes on to the
  /// smithy), its first-unlock guide, and its new-item red point. The role screen fills these when its type is
  /// registered; they reach it through the registry, also while it is closed.
  std::function<void(bool)> setGuideUpGrade, setGuideUpStage, setGuideUnLockRole;
  std::function<void()> showNewGetRedPoint;

  /// Asks the tag schools to count the fighting value again.
  std::function<void(bool)> updateAlwFightingValue;
  /// The name of a tag school by its index.
  std::function<std::string(int)> getTagSchoolNameByIndex;

  /// The talents' bonus to an attribute (Hp, Attack or Defence).
  std::function<float(UserAttributeType)> talentValue;

  /// The first-time tutorials of the shop, the cards and the talents, each with the flag that says it is ready.
  std::function<bool()> canStoreCheck, canStateRewardCheck, canCheckTalentTeach;
  std::function<void()> firstStoreUpdateEvent, firstActiveCardUpdateEvent, fistTalentTeachOpen;

  /// The stage panel's first-time event.
  std::function<void()> firstEventStartUpdate;
};

}  // namespace Kestrova
