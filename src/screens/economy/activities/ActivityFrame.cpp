#include "screens/economy/activities/ActivityFrame.h"

#include <algorithm>

namespace Kestrova {

void Mini_VActivity::SetEvent_OnShow(std::function<void()> callback) {
  OnShow_.RemoveAll();
  OnShow_.Add(this, std::move(callback));
}

Mini_ActiveStyle::CollectType QuestState(const UserQuest& quest) {
  using CollectType = Mini_ActiveStyle::CollectType;
  if (quest.flag.Has(UserQuest::Flag::Collected)) return CollectType::collected;
  return quest.count < quest.capacity ? CollectType::cannotCollect : CollectType::canCollect;
}

void AddQuestProgress(std::vector<UserQuest>& quests, UserQuest::Type type, int count) {
  const auto quest = std::ranges::find(quests, type, &UserQuest::type);
  if (quest != quests.end()) quest->count += count <= 1 ? 1 : count;
}

}  // namespace Kestrova
