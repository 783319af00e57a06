#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "playerdata/IUserData.h"
#include "screens/economy/activities/ActivityFrame.h"
#include "screens/economy/activities/Mini_CActive.h"
#include "screens/services/CollectTaskData.h"
#include "screens/services/Mini_IconMoveEffectManager.h"

namespace Kestrova {

/// The achievement list's copy of the player's lifetime quests.
class Mini_MAchievement {
 public:
  std::uint32_t UserId() const { return userId_; }
  void set_UserId(std::uint32_t id) { userId_ = id; }

  void SetUserQuestData(std::vector<UserQuest> quests) { userQuestData_ = std::move(quests); }
  /// Null until the service has answered.
  std::vector<UserQuest>* GetUserQuestData() { return userQuestData_ ? &*userQuestData_ : nullptr; }

 private:
  std::optional<std::vector<UserQuest>> userQuestData_;
  std::uint32_t userId_ = 0;
};

/// The rows of the achievement list.
class Mini_VAchievement final : public Mini_VActivity {
 public:
  /// One achievement.
  struct Data {
    std::string tip;
    /// The picture of its first reward, if the content tables have one.
    std::shared_ptr<engine::Sprite> sprite;
    int count = 0;
    Mini_ActiveStyle::CollectType type{};
    int currBarValue = 0, maxBarValue = 0;
    std::function<void(engine::SceneObject& row)> collectAction;
    std::function<void()> gotoAction;
  };

  static void Describe(engine::Type<Mini_VAchievement>& type);

  void Show(const std::vector<Data>& rows);

  engine::Handle<Mini_ActiveStyle> style_;
  engine::Handle<engine::SceneObject> group_;
  std::vector<engine::Handle<Mini_ActiveStyle>> pool_;
};

/// The achievement list: lifetime quests, their progress from the event bus, and the collect of finished ones.
class Mini_CAchievement final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<Mini_CAchievement>& type);

  /// Adds progress to the first quest of the record's type, once the quests are known.
  void CollectTask(CollectTaskData data);
  void Show();

  engine::Handle<Mini_VAchievement> view_;
  engine::Handle<Mini_CActive> mini_cActive_;
  Mini_IconMoveEffectManager::MoveEffectDataSub moveIconEffectData_;
  std::unique_ptr<Mini_MAchievement> model_;

 private:
  void OnStart() override;
  void OnDisable() override;

  /// Asks the service for the achievements; shown, the list shows its answer.
  void OnUserID(std::uint32_t id, bool isShown = false);
  void CollectQuest(std::uint32_t questID, engine::SceneObject& row);
  void OnQuestCollected(std::uint32_t questID, const engine::Handle<engine::SceneObject>& row,
                        std::span<const UserReward> granted);
};

}  // namespace Kestrova
