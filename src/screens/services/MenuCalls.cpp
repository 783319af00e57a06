/*
 * Shared helpers for menu screens: coroutines that poll once a frame until the player-data service
 * and a player id exist, and short calls that look up the loading overlay or the analytics afresh
 * each time and do nothing when there is none. CallUserData builds on WaitForUserData, so its
 * operation begins only after that wait has ended.
 */
#include "screens/services/MenuCalls.h"

#include "level/services/IAnalytics.h"
#include "screens/services/CollectTaskData.h"
#include "screens/services/Mini_CLoading.h"
#include "screens/services/Mini_EventManager.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {

engine::Task WaitForUserData() {
  while (!IUserData::instance() || !LoginManager::userID()) co_await engine::NextFrame();
}

engine::Task WaitForUserID(std::function<void(std::uint32_t)> onUserID) {
  while (!LoginManager::userID()) co_await engine::NextFrame();
  onUserID(*LoginManager::userID());
}

engine::Task CallUserData(std::function<engine::Task(IUserData&, std::uint32_t)> start) {
  co_await WaitForUserData();
  // Both are dereferenced without a check, which relies on the wait above having ended with both
  // present.
  co_await start(*IUserData::instance(), *LoginManager::userID());
}

void ShowLoading() {
  if (Mini_CLoading* overlay = Registered<Mini_CLoading>()) overlay->Show();
}

void HideLoading() {
  if (Mini_CLoading* overlay = Registered<Mini_CLoading>()) overlay->Hide();
}

void CountQuest(UserQuest::Type type, int count) { Mini_EventManager::TriggerEvent(CollectTaskData{type, count}); }

void BeginPage(const std::string& name) {
  if (IAnalyticsEx* analytics = IAnalyticsEx::Find()) analytics->BeginPage(name);
}

void EndPage(const std::string& name) {
  if (IAnalyticsEx* analytics = IAnalyticsEx::Find()) analytics->EndPage(name);
}

void PageAction(const std::string& name) {
  if (IAnalyticsEx* analytics = IAnalyticsEx::Find()) analytics->PageAction(name);
}

}  // namespace Kestrova
