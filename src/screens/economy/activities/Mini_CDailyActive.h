#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "playerdata/IUserData.h"
#include "screens/economy/EconomyNeighbours.h"
#include "screens/economy/activities/ActivityFrame.h"
#include "screens/economy/activities/Mini_CActive.h"
#include "screens/services/CollectTaskData.h"
#include "screens/services/Mini_IconMoveEffectManager.h"

namespace Kestrova {

/// The task panel's copy of the period's tasks, boxes and points, which the treasure boxes read too. Collects and
/// progress from the bus change it in place until the menu is loaded again.
class Mini_MDailyActive {
 public:
  std::uint32_t UserId() const { return userId_; }
  void set_UserId(std::uint32_t id) { userId_ = id; }
  UserActiveType Type() const { return type_; }
  void set_Type(UserActiveType type) { type_ = type; }

  void SetActiveData(IUserData::Actives data) { userRewardData_ = std::move(data); }
  /// Null until the service has answered.
  IUserData::Actives* GetActiveData() { return userRewardData_ ? &*userRewardData_ : nullptr; }

 private:
  std::optional<IUserData::Actives> userRewardData_;
  UserActiveType type_{};
  std::uint32_t userId_ = 0;
};

/// The rows of the task panel.
class Mini_VDailyActive final : public Mini_VActivity {
 public:
  /// One task.
  struct Data {
    std::string tip;
    /// The points of its first reward.
    int count = 0;
    Mini_ActiveStyle::CollectType type{};
    int currBarCount = 0, maxBarCount = 0;
    /// Given the row that was tapped.
    std::function<void(engine::SceneObject& row)> collectAction;
    std::function<void()> conditionAction;
  };

  static void Describe(engine::Type<Mini_VDailyActive>& type);

  /// One active row for each record, in order; the rest of the pool stays hidden.
  void Show(const std::vector<Data>& rows);

  UserActiveType type_{};
  engine::Handle<Mini_ActiveStyle> style_;
  engine::Handle<engine::SceneObject> group_;
  std::vector<engine::Handle<Mini_ActiveStyle>> pool_;
};

/// The daily or weekly task panel: it lists the period's tasks, collects finished ones and adds up the progress that
/// other screens raise on the event bus.
class Mini_CDailyActive final : public engine::Behaviour, public IActiveExpTrack {
 public:
  using CollectTaskData = Kestrova::CollectTaskData;

  static void Describe(engine::Type<Mini_CDailyActive>& type);

  /// Adds progress to the first task of the record's type, once the tasks are known.
  void CollectTask(CollectTaskData data);
  /// Draws the tasks and then the boxes, once the service has answered.
  void Show();
  /// Points collected by the other period's panel: the service counts every point towards the day and the week alike.
  void AddExp(int exp) override;

  UserActiveType type_{};
  engine::Handle<Mini_VDailyActive> view_;
  /// The object whose behaviour draws the treasure boxes.
  engine::Handle<engine::SceneObject> mini_cActiveTreasuerBox_;
  engine::Handle<Mini_CActive> mini_cActive_;
  Mini_IconMoveEffectManager::MoveEffectDataSub moveIconEffectData_;
  /// Objects holding the tracks that gain the points collected here.
  std::vector<engine::Handle<engine::SceneObject>> miniFundAndWarOrderManager_;
  std::unique_ptr<Mini_MDailyActive> model_;
  /// Raised as a task or a box of the period comes to wait to be collected, and as none does any more.
  engine::Event<> CanShowRedPoint, CanNotShowRedPoint;

 private:
  void OnStart() override;
  // The answer, collects here and at the boxes, and progress from the bus all change what waits.
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Asks the service for the period's tasks and boxes; `isShown` draws its answer.
  void OnUserID(std::uint32_t id, bool isShown = false);
  void CollectQuest(std::uint32_t questID, engine::SceneObject& row);
  void OnQuestCollected(std::uint32_t questID, const engine::Handle<engine::SceneObject>& row);
  void Goto(UserQuest::Type type);
  IActiveTreasureBox* TreasureBox() const;

  std::optional<bool> isRedPointShown_;

  engine::ListenerToken levelsToken_{};
};

}  // namespace Kestrova
