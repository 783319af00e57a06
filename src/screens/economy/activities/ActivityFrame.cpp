#include "screens/economy/activities/ActivityFrame.h"

#include <algorithm>

#include "screens/services/Mini_CLoading.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {

void Mini_VActivity::SetEvent_OnShow(std::function<void()> callback) {
  OnShow_.RemoveAll();
  OnShow_.Add(this, std::move(callback));
}

Mini_ActiveStyle& Mini_VActivity::PooledRow(std::vector<engine::Handle<Mini_ActiveStyle>>& pool, std::size_t index,
                                            const Mini_ActiveStyle& style, engine::SceneObject* group) {
  // A row the scene destroyed is made again in its place.
  if (index < pool.size() && !pool[index]) pool[index] = &engine::Clone(style, group);
  if (index == pool.size()) pool.emplace_back(&engine::Clone(style, group));
  return *pool.at(index);
}

void Mini_VActivity::HideRows(const std::vector<engine::Handle<Mini_ActiveStyle>>& pool) {
  for (const auto& row : pool) {
    if (row) row->object().SetActive(false);
  }
}

engine::Task WaitForUserID(std::function<void(std::uint32_t)> onUserID) {
  while (!LoginManager::userID()) co_await engine::NextFrame();
  onUserID(*LoginManager::userID());
}

engine::Task CallUserData(std::function<engine::Task(IUserData&, std::uint32_t)> start) {
  while (!IUserData::instance() || !LoginManager::userID()) co_await engine::NextFrame();
  co_await start(*IUserData::instance(), *LoginManager::userID());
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
