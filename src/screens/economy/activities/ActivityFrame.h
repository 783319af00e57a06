#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "playerdata/IUserData.h"
#include "screens/economy/activities/Mini_ActiveStyle.h"
#include "screens/services/Mini_CLoading.h"

namespace Kestrova {

/// What the views of the activity panels share: they announce each opening, so that the controller draws the model
/// afresh only when the panel is seen.
class Mini_VActivity : public engine::Behaviour {
 public:
  /// Replaces whatever listened before with the callback.
  void SetEvent_OnShow(std::function<void()> callback);

  engine::Event<> OnShow_;

 protected:
  void OnEnable() override { OnShow_.Invoke(); }

  /// Row `index` of the pool, cloned from `style` under `group` when the pool is shorter.
  static Mini_ActiveStyle& PooledRow(std::vector<engine::Handle<Mini_ActiveStyle>>& pool, std::size_t index,
                                     const Mini_ActiveStyle& style, engine::SceneObject* group);
  /// Deactivates every row made so far.
  static void HideRows(const std::vector<engine::Handle<Mini_ActiveStyle>>& pool);
};

/// Ends on the first frame in which the lobby knows the player, and hands the id over then.
engine::Task WaitForUserID(std::function<void(std::uint32_t)> onUserID);

/// Waits each frame for the player-data service and the player, then runs the one operation that `start` begins.
engine::Task CallUserData(std::function<engine::Task(IUserData&, std::uint32_t)> start);

/// The row state of a quest: collected, else unfinished, else ready.
Mini_ActiveStyle::CollectType QuestState(const UserQuest& quest);

/// Adds one progress record to the first quest of its type: 1 for a count of 1 or less, else the count.
void AddQuestProgress(std::vector<UserQuest>& quests, UserQuest::Type type, int count);

}  // namespace Kestrova
