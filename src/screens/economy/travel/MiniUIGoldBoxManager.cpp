#include "screens/economy/travel/MiniUIGoldBoxManager.h"

#include <fmt/format.h>

#include "engine/core/ScopeExit.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "playerdata/IUserData.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/economy/travel/TravelClock.h"
#include "screens/services/MenuCalls.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {

void MiniUIGoldBoxManager::GoldRewardEffect::Describe(engine::Type<GoldRewardEffect>& type) {
  type.Field("present", &GoldRewardEffect::present).Field("getRewardEvent", &GoldRewardEffect::getRewardEvent);
}

void MiniUIGoldBoxManager::Describe(engine::Type<MiniUIGoldBoxManager>& type) {
  type.Field("goldCountText", &MiniUIGoldBoxManager::goldCountText)
      .Field("timeText", &MiniUIGoldBoxManager::timeText)
      .Field("redPoint", &MiniUIGoldBoxManager::redPoint)
      .Field("obj", &MiniUIGoldBoxManager::obj)
      .Field("getGoldEffect", &MiniUIGoldBoxManager::getGoldEffect)
      .Field("getRewardEvent", &MiniUIGoldBoxManager::getRewardEvent)
      .Field("moreThanCoutShowRed", &MiniUIGoldBoxManager::moreThanCoutShowRed)
      .Field("everyGetGoldCount", &MiniUIGoldBoxManager::everyGetGoldCount)
      .Method("GetGold", &MiniUIGoldBoxManager::GetGold);
}

void MiniUIGoldBoxManager::OnStart() {
  if (redPoint) redPoint->SetActive(false);
  StartTask(QueryTask());
}

engine::Task MiniUIGoldBoxManager::QueryTask() {
  co_await WaitForUserData();
  engine::Task query = IUserData::instance()->QueryTip(*LoginManager::userID(), [this](const UserTip& box) {
    currentGoldCount = box.value;
    fullGoldCount = box.max;
    everyIntervalGetGold = box.unitTime;
    // A start in the future (the device clock was set back) has accrued nothing yet, and the filling counts from
    // now: measured from that start, the clock would read a wrapped-around time and never step again.
    const std::int64_t nowTicks = NowTicks();
    const bool isFuture = box.tick > nowTicks;
    const std::int64_t elapsed = isFuture ? 0 : (nowTicks - box.tick) / engine::kTicksPerSecond;
    intervalTime = static_cast<std::uint32_t>(elapsed);
    currentTimeSceond = static_cast<std::uint32_t>((isFuture ? nowTicks : box.tick) / engine::kTicksPerSecond);
    if (box.unitTime != 0) currentGoldCount += static_cast<int>(elapsed * 1000 / box.unitTime) * everyGetGoldCount;
    if (currentGoldCount < fullGoldCount) {
      checkStart = true;
      lastSingleTime = intervalTime;
    } else {
      currentGoldCount = fullGoldCount;
      if (timeText) timeText->set_text("Full");
    }
    RefreshGold();
    if (obj) obj->SetActive(true);
  });
  co_await std::move(query);
}

void MiniUIGoldBoxManager::OnUpdate() {
  if (!checkStart) return;
  intervalTime = ElapsedSeconds(currentTimeSceond);
  // A box without a unit of time does not fill, as the reading of it already counts nothing.
  if (everyIntervalGetGold != 0 && intervalTime >= lastSingleTime &&
      intervalTime - lastSingleTime >= everyIntervalGetGold / 1000) {
    lastSingleTime = intervalTime;
    currentGoldCount += everyGetGoldCount;
    RefreshGold();
  }
  if (currentGoldCount < fullGoldCount) {
    ShowTime(intervalTime);
    return;
  }
  currentGoldCount = fullGoldCount;
  RefreshGold();
  if (timeText) timeText->set_text("Full");
  checkStart = false;
}

void MiniUIGoldBoxManager::RefreshGold() {
  if (currentGoldCount >= moreThanCoutShowRed && redPoint) redPoint->SetActive(true);
  if (goldCountText) goldCountText->set_text(std::to_string(currentGoldCount));
  for (int i = 0; i < static_cast<int>(getGoldEffect.size()); ++i) {
    if (currentGoldCount > fullGoldCount * getGoldEffect[i].present) continue;
    if (i != lastEventInvoke) {
      getGoldEffect[i].getRewardEvent.Invoke();
      lastEventInvoke = i;
    }
    return;
  }
}

void MiniUIGoldBoxManager::ShowTime(std::uint32_t seconds) {
  if (timeText) timeText->set_text(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void MiniUIGoldBoxManager::GetGold() {
  // A second tap while the box is being emptied would pay the same gold twice.
  if (currentGoldCount == 0 || isCollecting_) return;
  StartTask(CollectTask());
}

engine::Task MiniUIGoldBoxManager::CollectTask() {
  if (!IUserData::instance() || !LoginManager::userID()) co_return;
  isCollecting_ = true;
  // Also when the box closes before the answer, so that a later tap works.
  const engine::ScopeExit done([this] { isCollecting_ = false; });
  int granted = 0;
  engine::Task collect =
      IUserData::instance()->CollectTip(*LoginManager::userID(), [&granted](int gold) { granted = gold; });
  co_await std::move(collect);
  Empty(granted);
}

void MiniUIGoldBoxManager::Empty(int granted) {
  // The purse takes what the service paid: the box counts its own steps, which need not be the service's.
  if (LoginManager* lobby = LoginManager::instance().get()) lobby->set_gold(lobby->gold() + granted);
  if (ICardTalents* talents = FindNeighbour<ICardTalents>()) talents->CheckGold();
  currentGoldCount = 0;
  intervalTime = 0;
  if (redPoint) redPoint->SetActive(false);
  ShowTime(0);
  RefreshGold();
  currentTimeSceond = Seconds(NowTicks());
  lastSingleTime = 0;
  checkStart = true;
  getRewardEvent.Invoke();
}

}  // namespace Kestrova
