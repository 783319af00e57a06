/*
 * Runs the travel screen: a clock that counts up to a maximum, the rewards accrued meanwhile,
 * their collection, and quick travels paid with energy or an ad. The login event triggers a query
 * whose answer sets the clock, the limits and the day's counts; the frame update then only
 * recomputes the elapsed time. A collect restarts the clock at once and rereads the stored answer,
 * from which both the accrued rewards and the preview are generated. Quick travels are checked
 * against the local counts first, and these drop only after the service has granted something.
 * Both kinds of grant reach the player through the same dispatch.
 */
#include "screens/economy/travel/MiniUITravelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "playerdata/IAdvertisementData.h"
#include "screens/collection/cards/MiniCarLevelLoginManager.h"
#include "screens/economy/EconomyNeighbours.h"
#include "screens/economy/purchase/MiniPurchaseManager.h"
#include "screens/economy/purchase/MiniStoreItemStyle.h"
#include "screens/economy/purchase/RewardDispatch.h"
#include "screens/economy/travel/TravelClock.h"
#include "screens/services/MenuCalls.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {

void MiniUITravelManager::Describe(engine::Type<MiniUITravelManager>& type) {
  type.Field("hasTravelTimesText", &MiniUITravelManager::hasTravelTimesText)
      .Field("fullTextShowValue", &MiniUITravelManager::fullTextShowValue)
      .Field("EngerTravelTimesText", &MiniUITravelManager::EngerTravelTimesText)
      .Field("AbsTravelTimesText", &MiniUITravelManager::AbsTravelTimesText)
      .Field("travelPrefabParent", &MiniUITravelManager::travelPrefabParent)
      .Field("preivewPrefabParent", &MiniUITravelManager::preivewPrefabParent)
      .Field("cardManager", &MiniUITravelManager::cardManager)
      .Field("storeManager", &MiniUITravelManager::storeManager)
      .Field("lcokSkill", &MiniUITravelManager::lcokSkill)
      .Field("canReward", &MiniUITravelManager::canReward)
      .Field("noReward", &MiniUITravelManager::noReward)
      .Field("collectReward", &MiniUITravelManager::collectReward)
      .Field("UserHasBuyFreeAbsCard", &MiniUITravelManager::UserHasBuyFreeAbsCard)
      .Field("UserNoBuyFreeAbsCard", &MiniUITravelManager::UserNoBuyFreeAbsCard)
      .Field("UserHasSweepCard", &MiniUITravelManager::UserHasSweepCard)
      .Field("UserNoSweepCard", &MiniUITravelManager::UserNoSweepCard)
      .Field("UseEngerTravelTimeNoOver", &MiniUITravelManager::UseEngerTravelTimeNoOver)
      .Field("UseEngerTravelTimeIsOver", &MiniUITravelManager::UseEngerTravelTimeIsOver)
      .Field("UserAbsTravelTimeNoOver", &MiniUITravelManager::UserAbsTravelTimeNoOver)
      .Field("UserAbsTravelTimeIsOver", &MiniUITravelManager::UserAbsTravelTimeIsOver)
      .Field("playAdsFallEvent", &MiniUITravelManager::playAdsFallEvent)
      .Field("usingEngeryTravelFallEvent", &MiniUITravelManager::usingEngeryTravelFallEvent)
      .Method("ActiveTravel", &MiniUITravelManager::ActiveTravel)
      .Method("UnActiveTravel", &MiniUITravelManager::UnActiveTravel)
      .Method("RefreshTravel", &MiniUITravelManager::RefreshTravel)
      .Method("TravleRewardPreviewShow", &MiniUITravelManager::TravleRewardPreviewShow)
      .Method("CollectReward", &MiniUITravelManager::CollectReward)
      .Method("_ChangeTip", &MiniUITravelManager::_ChangeTip)
      .Method("EngentQualyTravel", &MiniUITravelManager::EngentQualyTravel)
      .Method("AbsQualyTravel", &MiniUITravelManager::AbsQualyTravel)
      .Method("Analytics", &MiniUITravelManager::Analytics)
      .Method("UpdateBuyAbsFreeCard", &MiniUITravelManager::UpdateBuyAbsFreeCard)
      .Method("SetAbsFreeCard", &MiniUITravelManager::SetAbsFreeCard)
      .Method("SetSweepCard", &MiniUITravelManager::SetSweepCard);
}

void MiniUITravelManager::OnCreate() {
  // The listener captures this object, so the token is kept for taking it off again on
  // destruction.
  awakeToken_ =
      LoginManager::onAwake().Add(this, [this](std::span<const UserRewardData> rewards) { QueryTravel(rewards); });
}

void MiniUITravelManager::OnDestroy() { LoginManager::onAwake().Remove(awakeToken_); }

// The login rewards are ignored; the event only serves as the signal that the travel can be
// queried.
void MiniUITravelManager::QueryTravel(std::span<const UserRewardData>) {
  StartTask(CallUserData([this](IUserData& service, std::uint32_t userID) {
    return service.QueryTip(userID,
                            Callback<IUserData::Tip>([this](const IUserData::Tip& answer) { ApplyTip(answer); }));
  }));
}

// Replaces the stored answer alone. The clock, the limits and the day's counts stay as they are,
// unlike in ApplyTip, and a preview is rebuilt only if one was shown before.
void MiniUITravelManager::_ChangeTip() {
  StartTask(CallUserData([this](IUserData& service, std::uint32_t userID) {
    return service.QueryTip(userID, Callback<IUserData::Tip>([this](const IUserData::Tip& answer) {
                              tip = answer;
                              // A collect starts the travel again, and its start seeds what a quick travel finds from
                              // then on.
                              if (hasCreatePreviewShow) TravleRewardPreviewShow();
                            }));
  }));
}

void MiniUITravelManager::ApplyTip(const IUserData::Tip& answer) {
  ticksPerTime_ = answer.ticksPerTime;
  useEngerTravelTimes_ = answer.timesFromEnergy;
  useAbsTravelTimes_ = answer.timesFromAd;
  engerTravelValue_ = answer.energiesPerTime;
  sweepCardMultiplier_ = answer.sweepCardMultiplier;
  tip = answer;
  // The day's quick travels are shown from the first answer on, not only after one has been taken, so that a player
  // who comes back with none left sees so before tapping.
  ShowEnergyTravelsLeft();
  ShowAdTravelsLeft();
  // The clock keeps the start and derives the elapsed time from it, so frames without an update
  // lose nothing.
  currentTimeSceond = Seconds(answer.ticks);
  intervalTime = ElapsedSeconds(currentTimeSceond);
  // The limit arrives in ticks and is cut to whole seconds, the unit of the elapsed time it is
  // compared with.
  maxTime = static_cast<std::uint32_t>(answer.maxTime / engine::kTicksPerSecond);
  if (intervalTime >= maxTime) {
    ShowTime(true);
  } else {
    ShowTime(false);
    checkStart = true;
  }
  // These cells were generated from an earlier answer. They are only removed here; ActiveTravel
  // builds the new ones.
  for (const auto& cell : activeShowStyle) {
    if (cell) cell->Destroy();
  }
  activeShowStyle.clear();
  (answer.Generate(0).empty() ? noReward : canReward).Invoke();
}

// Once the maximum is reached, the full text is written and the clock stops itself, so the label
// is not rewritten every frame.
void MiniUITravelManager::OnUpdate() {
  if (!checkStart) return;
  intervalTime = ElapsedSeconds(currentTimeSceond);
  if (intervalTime < maxTime) {
    ShowTime(false);
  } else {
    ShowTime(true);
    checkStart = false;
  }
}

void MiniUITravelManager::ShowTime(bool isFull) {
  if (!hasTravelTimesText) return;
  if (isFull) {
    hasTravelTimesText->set_text(fullTextShowValue);
    return;
  }
  // For example, 3725 seconds give 1 hour, 125 / 60 = 2 minutes and 5 seconds, shown as 01:02:05.
  hasTravelTimesText->set_text(engine::FormatComposite(
      "{0:D2}:{1:D2}:{2:D2}", {intervalTime / 3600, intervalTime % 3600 / 60, intervalTime % 60}));
}

// Replaces the content of either list, the accrued rewards or the preview. Each list owns its
// cells on screen, so a cell has to be recorded in it to be removed by the next fill.
void MiniUITravelManager::ShowItems(std::vector<engine::Handle<engine::SceneObject>>& cells,
                                    engine::SceneObject* parent, const std::vector<UserRewardData>& rewards) {
  for (const auto& cell : cells) {
    if (cell) cell->Destroy();
  }
  cells.clear();
  Mini_Database* tables = Registered<Mini_Database>();
  for (const UserRewardData& reward : rewards) {
    const engine::SceneObject* cellTemplate = tables ? tables->GetGameObject(reward.name) : nullptr;
    // A reward without a template is logged and skipped, so the others still appear; without the
    // tables this happens to every reward.
    if (!cellTemplate) {
      engine::LogError("Can Find Prefab  {}", reward.name);
      continue;
    }
    engine::SceneObject& cell = cellTemplate->Clone(parent);
    if (MiniStoreItemStyle* style = cell.Get<MiniStoreItemStyle>()) style->SetData(reward.count);
    cells.emplace_back(&cell);
  }
}

void MiniUITravelManager::ActiveTravel() {
  checkStart = true;
  // Generated from the stored answer without asking the service. Before the first answer the list
  // is empty and the screen shows that there is no reward.
  const std::vector<UserRewardData> accrued = tip ? tip->Generate(0) : std::vector<UserRewardData>();
  ShowItems(activeShowStyle, travelPrefabParent.get(), accrued);
  (accrued.empty() ? noReward : canReward).Invoke();
}

// Stops only the label's updates; the travel goes on, as the elapsed time is measured from its
// start.
void MiniUITravelManager::UnActiveTravel() { checkStart = false; }

// Updates the reward state alone and leaves the cells on screen untouched.
void MiniUITravelManager::RefreshTravel() {
  const bool hasAccrued = tip && !tip->Generate(0).empty();
  (hasAccrued ? canReward : noReward).Invoke();
}

void MiniUITravelManager::TravleRewardPreviewShow() {
  if (!tip) return;
  // The preview depends on the sweep card and on the travel's start, so it is rebuilt only when
  // one of them differs from the last build.
  if (hasCreatePreviewShow && LastCheckHasSweepCard_ == hasSweepCard_ && previewStart_ == tip->ticks) return;
  // The multiplier is cut to a whole number before the multiplication: 2.5 makes the preview cover
  // twice the time of one quick travel.
  std::int64_t time = ticksPerTime_;
  // The preview shows whole quick travels; the service itself grants the unrounded multiple.
  if (hasSweepCard_) time *= static_cast<std::int64_t>(sweepCardMultiplier_);
  ShowItems(activePreviewShowStyle, preivewPrefabParent.get(), tip->Generate(time));
  hasCreatePreviewShow = true;
  // Remembered together with the start below as the key that the check at the top compares on the
  // next call.
  LastCheckHasSweepCard_ = hasSweepCard_;
  previewStart_ = tip->ticks;
}

void MiniUITravelManager::CollectReward() {
  StartTask(CallUserData([this](IUserData& service, std::uint32_t userID) {
    return service.CollectTip(userID,
                              Callback<UserRewards>([this](const UserRewards& granted) { OnCollected(granted); }));
  }));
}

void MiniUITravelManager::OnCollected(const UserRewards& granted) {
  // The clock restarts from the device's time right away, since the reread below does not touch
  // it.
  currentTimeSceond = Seconds(NowTicks());
  Dispatch(granted);
  for (const auto& cell : activeShowStyle) {
    if (cell) cell->Destroy();
  }
  activeShowStyle.clear();
  checkStart = true;
  noReward.Invoke();
  // The stored answer still describes the travel before the collect, and opening the screen again
  // would generate its rewards from it.
  _ChangeTip();
  PageAction("CollectTip");
  CountQuest(UserQuest::Type::Tip, 1);
}

void MiniUITravelManager::EngentQualyTravel() {
  const LoginManager* lobby = LoginManager::instance().get();
  const int energy = lobby ? lobby->energy() : 0;
  // A sweep card lifts the daily limit but not the price. With a price of 15 and 10 energy the
  // travel is refused either way; with 20 energy and no travels left it starts only for an owner
  // of the card. A missing lobby counts as no energy.
  if ((!hasSweepCard_ && useEngerTravelTimes_ <= 0) || energy < engerTravelValue_) {
    usingEngeryTravelFallEvent.Invoke();
    return;
  }
  StartQuickTravel(false);
}

void MiniUITravelManager::AbsQualyTravel() {
  // Nothing is signalled here, because the label and its event already show that the day's ad
  // travels are used up.
  if (useAbsTravelTimes_ <= 0) return;
  StartTask(SeeAd());
}

engine::Task MiniUITravelManager::SeeAd() {
  while (!IAdvertisementData::instance() || !LoginManager::userID()) co_await engine::NextFrame();
  // Lives in the coroutine's frame across the wait, so the callback can write to it by reference.
  // It stays false unless the ad is reported as watched, and then the failure event fires.
  bool isWatched = false;
  co_await IAdvertisementData::instance()->Broadcast(*LoginManager::userID(), AdvertisementType::Tip, "",
                                                     [&isWatched](bool watched) { isWatched = watched; });
  if (isWatched) {
    StartQuickTravel(true);
  } else {
    playAdsFallEvent.Invoke();
  }
}

// Both kinds share this path; the flag picks the service call and is carried into the answer,
// where it decides which count drops.
void MiniUITravelManager::StartQuickTravel(bool isAd) {
  StartTask(CallUserData([this, isAd](IUserData& service, std::uint32_t userID) {
    Callback<UserRewards> done([this, isAd](const UserRewards& granted) { OnQuickTravel(granted, isAd); });
    return isAd ? service.UseTipAd(userID, std::move(done)) : service.UseTip(userID, std::move(done));
  }));
}

void MiniUITravelManager::OnQuickTravel(const UserRewards& granted, bool isAd) {
  // A refused travel spent nothing and took none of the day's travels; an accepted one that rolled nothing did.
  if (!granted) return;
  Dispatch(granted);
  // The travel task counts collects only, as the service does: a quick travel brings no one home.
  if (isAd) {
    --useAbsTravelTimes_;
    ShowAdTravelsLeft();
    return;
  }
  // The price is taken from the lobby's figure here instead of being queried again: 40 energy at a
  // price of 15 leaves 25, and the energy quest below advances by the same 15.
  if (LoginManager* lobby = LoginManager::instance().get()) lobby->set_energy(lobby->energy() - engerTravelValue_);
  // With a sweep card the energy is still spent, but the day's count does not move, matching the
  // check made before the travel.
  if (!hasSweepCard_) {
    --useEngerTravelTimes_;
    ShowEnergyTravelsLeft();
  }
  CountQuest(UserQuest::Type::EnergiesToUse, engerTravelValue_);
}

// Called both for a fresh answer and after each counted travel, so the number and the event that
// tells whether any are left change together.
void MiniUITravelManager::ShowEnergyTravelsLeft() {
  if (EngerTravelTimesText) EngerTravelTimesText->set_text(std::to_string(useEngerTravelTimes_));
  (useEngerTravelTimes_ != 0 ? UseEngerTravelTimeNoOver : UseEngerTravelTimeIsOver).Invoke();
}

void MiniUITravelManager::ShowAdTravelsLeft() {
  if (AbsTravelTimesText) AbsTravelTimesText->set_text(std::to_string(useAbsTravelTimes_));
  (useAbsTravelTimes_ != 0 ? UserAbsTravelTimeNoOver : UserAbsTravelTimeIsOver).Invoke();
}

void MiniUITravelManager::Analytics(bool active) { (active ? BeginPage : EndPage)("Tip"); }

void MiniUITravelManager::UpdateBuyAbsFreeCard(bool hasCard) {
  hasAbsFreeCard_ = hasCard;
  (hasCard ? UserHasBuyFreeAbsCard : UserNoBuyFreeAbsCard).Invoke();
}

// The card counts as not owned while there is no purchase manager, so this has to run again once
// the purchases are known.
void MiniUITravelManager::SetAbsFreeCard() {
  const MiniPurchaseManager* paid = MiniPurchaseManager::instance().get();
  UpdateBuyAbsFreeCard(paid && paid->QueryPurchaseItemFormMiniManager(PurchaseType::AdvertisingFreeCard, 0));
}

void MiniUITravelManager::SetSweepCard() {
  const MiniPurchaseManager* paid = MiniPurchaseManager::instance().get();
  // This flag lifts the energy travels' daily limit and scales the preview. A preview already on
  // screen is not rebuilt here; the next TravleRewardPreviewShow notices the change.
  hasSweepCard_ = paid && paid->QueryPurchaseItemFormMiniManager(PurchaseType::SweepCard, 0);
  (hasSweepCard_ ? UserHasSweepCard : UserNoSweepCard).Invoke();
}

void MiniUITravelManager::Dispatch(const UserRewards& granted) {
  // The grant is dereferenced below, so a refused request has to end here.
  if (!granted) return;
  const std::vector<Mini_UnLockSkill::Skill> entries =
      DispatchRewards(*granted, {.showEveryReward = true, .store = dynamic_cast<IStoreMirrors*>(storeManager.get())});
  // An accepted grant can still yield no entries; then neither the popup nor the collect event
  // appears.
  if (entries.empty()) return;
  if (lcokSkill) lcokSkill->Show(entries);
  collectReward.Invoke();
}

}  // namespace Kestrova
