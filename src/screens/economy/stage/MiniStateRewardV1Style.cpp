/*
 * Fills one reward row of the stage panel and collects its reward on request. SetData keeps a copy
 * of the reward, rebuilds the item cells and raises the event that matches the condition, so it
 * has to run before CollectReward. CollectReward sends the stored id to the user-data service,
 * whose answer reaches OnCollected, and that turns the grant into entries for the manager to show.
 * The manager's loading display is raised before the call and lowered at the end of OnCollected.
 */
#include "screens/economy/stage/MiniStateRewardV1Style.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "screens/economy/purchase/MiniStoreItemStyle.h"
#include "screens/economy/purchase/RewardDispatch.h"
#include "screens/economy/stage/MiniStateRewardV1Manager.h"
#include "screens/services/MenuCalls.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_UMain.h"

namespace Kestrova {

void MiniStateRewardV1Style::Describe(engine::Type<MiniStateRewardV1Style>& type) {
  type.Field("manager", &MiniStateRewardV1Style::manager)
      .Field("killCountText", &MiniStateRewardV1Style::killCountText)
      .Field("tipObj", &MiniStateRewardV1Style::tipObj)
      .Field("prefabParent", &MiniStateRewardV1Style::prefabParent)
      .Field("LockEvent", &MiniStateRewardV1Style::LockEvent)
      .Field("unlockEvent", &MiniStateRewardV1Style::unlockEvent)
      .Field("hasCollectEvent", &MiniStateRewardV1Style::hasCollectEvent)
      .Field("NormalEvent", &MiniStateRewardV1Style::NormalEvent)
      .Field("OnceEvent", &MiniStateRewardV1Style::OnceEvent)
      .Field("NoDamageEvent", &MiniStateRewardV1Style::NoDamageEvent)
      .Field("KillCountEvent", &MiniStateRewardV1Style::KillCountEvent)
      .Method("CollectReward", &MiniStateRewardV1Style::CollectReward)
      .Method("SetTipActive", &MiniStateRewardV1Style::SetTipActive);
}

void MiniStateRewardV1Style::SetData(const UserStageReward& value, MiniStateRewardV1Manager* owner) {
  reward = value;
  manager = owner;
  styleName = value.name;
  // A row can be filled again, so the cells of the earlier reward are destroyed first; otherwise
  // they would pile up beside the new ones.
  for (const auto& cell : childPrefabList) {
    if (cell) cell->Destroy();
  }
  childPrefabList.clear();
  Mini_Database* tables = Registered<Mini_Database>();
  for (const UserRewardData& item : value.values) {
    // Only positive counts get a cell: items counting 5, 0 and 2 give two cells. An item without a
    // template is logged and skipped, and the rest are still shown.
    if (item.count <= 0) continue;
    const engine::SceneObject* cellTemplate = tables ? tables->GetGameObject(item.name) : nullptr;
    if (!cellTemplate) {
      engine::LogError("can not find Obj {}", item.name);
      continue;
    }
    engine::SceneObject& cell = cellTemplate->Clone(prefabParent.get());
    if (MiniStoreItemStyle* style = cell.Get<MiniStoreItemStyle>()) style->SetData(item.count);
    childPrefabList.emplace_back(&cell);
  }
  switch (value.condition) {
    case UserStageReward::Condition::Normal:
      NormalEvent.Invoke();
      break;
    case UserStageReward::Condition::Once:
      OnceEvent.Invoke();
      break;
    case UserStageReward::Condition::NoDamage:
      NoDamageEvent.Invoke();
      break;
    case UserStageReward::Condition::KillCount:
      KillCountEvent.Invoke();
      if (killCountText) killCountText->set_text(std::to_string(value.conditionValue));
      break;
  }
}

void MiniStateRewardV1Style::CollectReward() {
  if (manager) manager->ShowLoading();
  engine::LogError("StateReward{}", reward.id);
  // The id is copied into the callback, so the request keeps its own reward even if SetData fills
  // the row again before it is sent.
  StartTask(CallUserData([this, id = reward.id](IUserData& service, std::uint32_t userID) {
    return service.CollectStageReward(userID, id, [this](const UserRewards& granted) { OnCollected(granted); });
  }));
}

void MiniStateRewardV1Style::SetTipActive(bool active) {
  if (tipObj) tipObj->SetActive(active);
}

void MiniStateRewardV1Style::OnCollected(const UserRewards& granted) {
  // An answer without a value becomes an empty list, so both cases take the same path below.
  const std::vector<UserReward> rewards = granted.value_or(std::vector<UserReward>());
  std::vector<Mini_UnLockSkill::Skill> entries = DispatchRewards(
      rewards, {.creditEnergy = true, .showEveryReward = true, .store = manager ? manager->StoreMirrors() : nullptr});
  // A row's energy and diamonds are counted above, so their entries carry no fly-in that would count them again;
  // its gold keeps its own, which is what brings it to the lobby's purse. Weapons and roles are not shown at all.
  std::erase_if(entries, [](const Mini_UnLockSkill::Skill& entry) {
    return entry.type == UserRewardType::Accessory || entry.type == UserRewardType::Role;
  });
  for (Mini_UnLockSkill::Skill& entry : entries) {
    switch (entry.type) {
      case UserRewardType::Card:
      case UserRewardType::Energy:
      case UserRewardType::Diamond:
        entry.type = UserRewardType::PurchasePoolKey;
        break;
      default:
        break;
    }
  }
  hasCollectEvent.Invoke();
  if (manager) manager->ClearRewardRePoint(reward.id);
  if (!rewards.empty()) {
    if (manager) manager->ShowCollectRewardItem(entries);
  } else {
    engine::LogError("Can not check any reward");
  }
  // Reached for an empty grant as well, since nothing above returns early; the display raised in
  // CollectReward would otherwise stay up.
  if (manager) manager->HideLoading();
}

}  // namespace Kestrova
