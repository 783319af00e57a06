#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "playerdata/records/UserReward.h"

namespace Kestrova {

/// One reward item of a track cell, also used for the shop's preview of the pass.
class MiniFundAndWarOrderStyle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniFundAndWarOrderStyle>& type);

  /// Shows the item's template from the content tables with the count.
  void SetData(int count, const std::string& templateName);
  void SetEventData(bool unlocked, bool collected);
  bool GetCollectValue() const { return hasCollect_; }

  engine::Handle<engine::SceneObject> prefabParent;
  engine::Event<> hasGoldUnLock, noGoldUnLock, hasCollectEvent, noCollectEvent;
  bool hasCollect_ = false;

 private:
  engine::Handle<engine::SceneObject> shown_;
};

/// One cell of a track row: the rewards of one column at that row.
class MiniFundAndWarOrderRecParentStyle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniFundAndWarOrderRecParentStyle>& type);

  void SetRectStyleData(const std::vector<UserRewardData>& rewards, bool unlocked, bool collected);
  void UpdateRectStyleData(bool unlocked);
  /// Marks every item not collected yet as collected, when the column is unlocked.
  void UpdateCollectRectStyleData(bool unlocked);
  const std::vector<engine::Handle<MiniFundAndWarOrderStyle>>& GetMinRectStylesList() const {
    return miniFundAndWarOrderStylesList;
  }

  /// The item template; its parent is where items are made.
  engine::Handle<MiniFundAndWarOrderStyle> style;
  std::vector<engine::Handle<MiniFundAndWarOrderStyle>> miniFundAndWarOrderStylesList;
};

/// One level row of a track, with a cell per column.
class MiniFundAndWarOrderLineParentStyle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniFundAndWarOrderLineParentStyle>& type);

  /// `keepExp` leaves the row's experience as it was.
  void SetLineParentData(bool reached, bool current, int level, int exp, bool keepExp);
  void SetUnLockValue(bool reached);
  void SetInThisLineValue(bool current);
  int GetFinalExp() const { return finalExpValuel_; }

  /// One per column, in column order.
  std::vector<engine::Handle<MiniFundAndWarOrderRecParentStyle>> miniFundAndWarOrderStyles;
  engine::Handle<engine::ui::Text> levelText;
  engine::Event<> UnLockThisLine, LockThisLine, InThisLine, UnInThisLine;
  bool unlockValue_ = false, InThisLine_ = false;
  int levelValue_ = 0;
  /// The experience this row needs.
  int finalExpValuel_ = 0;
};

}  // namespace Kestrova
