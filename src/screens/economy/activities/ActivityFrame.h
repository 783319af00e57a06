#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/Behaviour.h"
#include "playerdata/IUserData.h"
#include "screens/economy/activities/Mini_ActiveStyle.h"
#include "screens/services/MenuCalls.h"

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
};

/// A panel's red point outside it, on while something waits to be collected: raises `on` or `off` when that differs
/// from what `isShown` holds, and keeps it there.
void ShowRedPoint(std::optional<bool>& isShown, bool isWaiting, engine::Event<>& on, engine::Event<>& off);

/// The row state of a quest: collected, else unfinished, else ready.
Mini_ActiveStyle::CollectType QuestState(const UserQuest& quest);
/// The state of a treasure box at the period's points: collected, else unfinished below its threshold, else ready.
Mini_ActiveStyle::CollectType BoxState(const UserActive& box, int points);
/// The state of the sign-in row of a day (from 0) in the week of `day` logins: only today's can be collected.
Mini_ActiveStyle::CollectType SignInDayState(const UserActive& active, std::size_t dayIndex, int day);

/// Adds one progress record to the first quest of its type: 1 for a count of 1 or less, else the count.
void AddQuestProgress(std::vector<UserQuest>& quests, UserQuest::Type type, int count);

}  // namespace Kestrova
