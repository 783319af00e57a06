#pragma once

#include <string_view>

#include "playerdata/records/UserRole.h"

namespace Kestrova {

// What the role cache and its tips ask of the screens around them. Each of those screens implements its interface,
// and the role screens find it with `FindNeighbour`; the tag schools answer through `ICardTagSchools`. Where a screen
// is missing, the cache does nothing and reads false or zero, so it works in a menu that lacks some of them.

/// The role screen's red points and first-unlock guide. They reach the screen through the registry also while it is
/// closed, and so never created: the cache signals its red points before the player first opens it.
class IRoleGuides {
 public:
  static constexpr std::string_view kScreen = "Mini_URole";

  /// An accessory slot can be upgraded.
  virtual void SetGuide_UpGrade(bool isOn) = 0;
  /// An accessory can go up a stage; the screen passes it on to the smithy.
  virtual void SetGuide_UpStage(bool isOn) = 0;
  /// True for the first unlock of a role, which runs the guide; false for a later one.
  virtual void SetGuide_UnLockRole(bool isOn) = 0;
  /// Something new arrived.
  virtual void SetGuide_GetNew(bool isOn) = 0;

 protected:
  ~IRoleGuides() = default;
};

/// The talents' bonuses and their first-time tutorial.
class IRoleTalents {
 public:
  static constexpr std::string_view kScreen = "MiniTalentManager";

  /// The bought talents' bonus to Hp, Attack or Defence; 0 for any other attribute.
  virtual float GetTalentValue(UserAttributeType type) const = 0;
  /// The talents have had their first answer.
  virtual bool GetCanCheckTalentTeach() const = 0;
  virtual void FistTalentTeachOpen() = 0;

 protected:
  ~IRoleTalents() = default;
};

/// The shop's first-time tutorial.
class IRoleStore {
 public:
  static constexpr std::string_view kScreen = "MiniStoreLoginManager";

  /// The shop has had its first answer.
  virtual bool GetStoreCanCheck() const = 0;
  virtual void FirstStoreUpdateEvent() = 0;

 protected:
  ~IRoleStore() = default;
};

/// The card screen's first-time tutorial.
class IRoleCards {
 public:
  static constexpr std::string_view kScreen = "MiniCarLevelLoginManager";

  /// The cards have had their first answer.
  virtual bool GetCardCanCheck() const = 0;
  virtual void FirstActiveCardUpdateEvent() = 0;

 protected:
  ~IRoleCards() = default;
};

/// The stage panel's first-time event, which follows once the cache has started.
class IRoleStagePanel {
 public:
  static constexpr std::string_view kScreen = "MiniStateRewardV1Manager";

  virtual void FirstEventStartUpdate() = 0;

 protected:
  ~IRoleStagePanel() = default;
};

}  // namespace Kestrova
