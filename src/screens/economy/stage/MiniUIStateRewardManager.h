#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "playerdata/records/UserLevel.h"
#include "playerdata/records/UserReward.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Kestrova {

class MiniUIStateRewardItem;

/// The earlier form of the stage rewards: one entry per stage of the first level with something left to collect,
/// each paying gold or an ultra weapon. It also keeps the ultra-weapon button's red point and first-time event,
/// which the super weapon screen switches. Never show it beside the stage panel: both pay the same gold.
class MiniUIStateRewardManager final : public engine::Behaviour {
 public:
  /// What an entry shows of the stage named `keyName`.
  struct MiniUIStateRewardData {
    static void Describe(engine::Type<MiniUIStateRewardData>& type);

    std::string keyName;
    /// A skill name.
    std::string name;
    std::string title, tipValue;
    std::shared_ptr<engine::Sprite> icon, unLockShowIcon;
  };

  static void Describe(engine::Type<MiniUIStateRewardManager>& type);

  /// The login's start, which builds the list once; the rewards are not read.
  void OnAwakeApply(std::span<const UserRewardData> rewards);
  /// Reads the list again.
  void StartContinueApply();
  /// Counts one collected entry; with all of them collected, the next level's list is read.
  void CheckAllHasCollect();
  void CheckAllHasCollect(const std::shared_ptr<engine::Sprite>& sprite, int count, const std::string& skillName);
  /// Toggles that entry's tip, hiding every other when it shows.
  void SetItemTipObjActive(int entry);
  /// The super weapon screen tells whether no weapon is owned, which hides the ultra-weapon button.
  void SetFirstGetWeapPar(bool isFirst);
  /// Arms the button's first-time event, once.
  void IsFirstActiveUitraWeap();
  /// Fires the armed first-time event.
  void UitraWeapBtnActive();

  /// The entry template; entries are created beside it.
  engine::Handle<MiniUIStateRewardItem> rewardStateItem;
  std::vector<MiniUIStateRewardData> rewardData;
  engine::Handle<engine::SceneObject> UitraWeaponBtn, ultraWeaponBtnRedPoint;
  engine::Event<> firstActiveUitraWeapEvent;

  /// By `keyName`, the first row of each.
  std::unordered_map<std::string, MiniUIStateRewardData> rewardDic;
  /// Made by the first answer that lists stages.
  std::vector<engine::Handle<MiniUIStateRewardItem>> rewardStateItemList;
  /// Stages in the last answer.
  int targetCollectCount = 0;
  int currentCollectCount = 0;
  bool isFirstActiveUitraWeap = true;
  bool firstGetUitraWeapAcitve = false;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  engine::Task ListTask();
  void ApplyStages(const std::vector<UserStage_v0>& stages);

  engine::ListenerToken awakeToken_{};
};

/// One stage of the earlier stage reward list: its gold or ultra weapon, and whether it is locked, ready or taken.
class MiniUIStateRewardItem final : public engine::Behaviour {
 public:
  /// 0 locked, 1 ready to collect, 2 collected.
  enum class State { Locked, CanGet, Collected };

  static void Describe(engine::Type<MiniUIStateRewardItem>& type);

  void SetItemData(const MiniUIStateRewardManager::MiniUIStateRewardData& data, int position, State state, int count,
                   std::uint32_t user, std::uint32_t stage, UserStage_v0::RewardType type, int amount);
  /// Collects this stage's reward.
  void GetReward();
  /// Shows the entry as collected.
  void HasGetRewardStateType();
  void SetTipObj();

  engine::Handle<MiniUIStateRewardManager> manager;
  engine::Handle<engine::ui::Text> title, tipText;
  engine::Handle<engine::SceneObject> tipObj;
  engine::Handle<engine::SceneObject> canGetReward, hasReward, noReward;
  engine::Handle<engine::ui::Image> canGetRewardImage, hasRewardImage, noRewardImage;
  engine::Handle<engine::ui::Text> canGetRewardNumText, hasRewardNumText, noRewardNumText;

  std::uint32_t userId = 0;
  /// The stage's id.
  std::uint32_t stateId = 0;
  UserStage_v0::RewardType rewardType = UserStage_v0::RewardType::Gold;
  int rewardCount = 0;
  std::string skillName;
  int index = 0;
  std::shared_ptr<engine::Sprite> unLcokShowIcon;

 private:
  engine::Task CollectTask();
  void ShowState(State state);
};

}  // namespace Kestrova
