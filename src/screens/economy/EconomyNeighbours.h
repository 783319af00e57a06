#pragma once

#include <string>
#include <string_view>

#include "playerdata/IPurchaseData.h"

namespace Kestrova {

class MIniStorePopupControl;
class Mini_MDailyActive;

// What the shop, reward and activity screens ask of the screens around them. Each of those implements the interface
// on its behaviour, and is found with `FindNeighbour` where the interface names its screen, otherwise through a
// reference of the scene; where none is there, nothing happens.

/// The shop, which owns the text popup that item cells open.
class IStoreActionPopup {
 public:
  static constexpr std::string_view kScreen = "MiniStoreLoginManager";

  /// Null while the shop has no popup.
  virtual MIniStorePopupControl* actionPopup() = 0;

 protected:
  ~IStoreActionPopup() = default;
};

/// The shop's client copies of the diamond balance and the draw pools' keys.
class IStoreMirrors {
 public:
  static constexpr std::string_view kScreen = "MiniStoreLoginManager";

  virtual int diamondNum() const = 0;
  /// Sets the diamond mirror and its text.
  virtual void UpdataDimandText(int diamonds) = 0;
  /// The draw pool of that name reads its key count again.
  virtual void AddKeysEvent(const std::string& poolName) = 0;

 protected:
  ~IStoreMirrors() = default;
};

/// The treasure boxes under a task panel, which read that panel's model.
class IActiveTreasureBox {
 public:
  /// Keeps the panel's model, which lives as long as the panel.
  virtual void OnStart(Mini_MDailyActive& model) = 0;
  /// Draws the boxes from the model.
  virtual void Show() = 0;

 protected:
  ~IActiveTreasureBox() = default;
};

/// A pass or fund track whose local experience rises with the task points collected.
class IActiveExpTrack {
 public:
  virtual void AddExp(int exp) = 0;

 protected:
  ~IActiveExpTrack() = default;
};

/// The talents' first-time state, which the stage panel waits on before its own first-time hint.
class ITalentTeachState {
 public:
  static constexpr std::string_view kScreen = "MiniTalentManager";

  /// The talents have had their first answer.
  virtual bool GetCanCheckTalentTeach() const = 0;
  /// Talents were unlocked for the first time in the last answer.
  virtual bool GetHasAnyTag() const = 0;

 protected:
  ~ITalentTeachState() = default;
};

/// A pass or fund track's paid columns (`MiniFundAndWarOrderManager`), named by the paid items' scene references.
class IPaidTrack {
 public:
  /// Asks the service which paid columns of that type are owned.
  virtual void QueryFundOrWarOrderPass(PurchaseType type) = 0;
  /// A paid column of that level has been bought and collected.
  virtual void UpdateAfterBuyPass(int level, bool isBuy) = 0;

 protected:
  ~IPaidTrack() = default;
};

/// Travel, which reads the ad-free and sweep-card flags from the paid items.
class ITravelPrivileges {
 public:
  static constexpr std::string_view kScreen = "MiniUITravelManager";

  virtual void SetAbsFreeCard() = 0;
  virtual void SetSweepCard() = 0;

 protected:
  ~ITravelPrivileges() = default;
};

}  // namespace Kestrova
