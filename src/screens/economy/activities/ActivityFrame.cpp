/*
 * Holds the rules the activity panels share: when a red point changes, which collect state a
 * quest, box or sign-in day is in, and how progress is added. The state functions only read their
 * records and leave drawing to the caller.
 */
#include "screens/economy/activities/ActivityFrame.h"

#include <algorithm>

namespace Kestrova {

void Mini_VActivity::SetEvent_OnShow(std::function<void()> callback) {
  OnShow_.RemoveAll();
  OnShow_.Add(this, std::move(callback));
}

void ShowRedPoint(std::optional<bool>& isShown, bool isWaiting, engine::Event<>& on, engine::Event<>& off) {
  // An empty isShown equals neither value, so the first call raises an event even when nothing
  // waits.
  if (isShown == isWaiting) return;
  isShown = isWaiting;
  (isWaiting ? on : off).Invoke();
}

Mini_ActiveStyle::CollectType QuestState(const UserQuest& quest) {
  using CollectType = Mini_ActiveStyle::CollectType;
  if (quest.flag.Has(UserQuest::Flag::Collected)) return CollectType::collected;
  return quest.count < quest.capacity ? CollectType::cannotCollect : CollectType::canCollect;
}

Mini_ActiveStyle::CollectType BoxState(const UserActive& box, int points) {
  using CollectType = Mini_ActiveStyle::CollectType;
  if (box.flag.Has(UserActive::Flag::Collected)) return CollectType::collected;
  // The threshold counts as reached: with exp 40, 39 points are too few and 40 are enough.
  return points < box.exp ? CollectType::cannotCollect : CollectType::canCollect;
}

Mini_ActiveStyle::CollectType SignInDayState(const UserActive& active, std::size_t dayIndex, int day) {
  using CollectType = Mini_ActiveStyle::CollectType;
  // A past day left uncollected cannot be any more.
  if (active.flag.Has(UserActive::Flag::Collected)) return CollectType::collected;
  return day == static_cast<int>(dayIndex) + 1 ? CollectType::canCollect : CollectType::cannotCollect;
}

void AddQuestProgress(std::vector<UserQuest>& quests, UserQuest::Type type, int count) {
  const auto quest = std::ranges::find(quests, type, &UserQuest::type);
  // The sum is not capped: 4 of 5 plus 3 gives 7, which still reads as ready.
  if (quest != quests.end()) quest->count += count <= 1 ? 1 : count;
}

}  // namespace Kestrova
