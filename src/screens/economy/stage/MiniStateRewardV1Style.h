#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "playerdata/records/UserLevel.h"
#include "playerdata/records/UserReward.h"

namespace Kestrova {

class MiniStateRewardV1Manager;

/// One reward row of the stage panel: the reward's items, its condition and whether it is locked, collectable or
/// collected.
class MiniStateRewardV1Style final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniStateRewardV1Style>& type);

  /// Shows the reward's items afresh and raises the event of its condition.
  void SetData(const UserStageReward& value, MiniStateRewardV1Manager* owner);
  /// The row's button: collects this one reward.
  void CollectReward();
  void SetTipActive(bool active);

  UserStageReward reward;
  engine::Handle<MiniStateRewardV1Manager> manager;
  std::string styleName;
  engine::Handle<engine::ui::Text> killCountText;
  engine::Handle<engine::SceneObject> tipObj, prefabParent;
  /// The item cells this row made for its reward.
  std::vector<engine::Handle<engine::SceneObject>> childPrefabList;
  engine::Event<> LockEvent, unlockEvent, hasCollectEvent, NormalEvent, OnceEvent, NoDamageEvent, KillCountEvent;

 private:
  void OnCollected(const UserRewards& granted);
};

}  // namespace Kestrova
