#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/IUserData.h"
#include "screens/economy/EconomyNeighbours.h"
#include "screens/services/popup/Mini_UnLockSkill.h"

namespace Kestrova {

class MiniCarLevelLoginManager;

/// The travel screen: rewards accrue with the time since the travel started, up to a longest time. It shows the time,
/// what has accrued and what one quick travel gives; the rolls are the player-data service's, repeated here only to
/// show them.
class MiniUITravelManager final : public engine::Behaviour, public ITravelPrivileges {
 public:
  static void Describe(engine::Type<MiniUITravelManager>& type);

  /// Starts the query of the travel; the login rewards it is raised with are not its business.
  void QueryTravel(std::span<const UserRewardData> loginRewards);

  /// Controls.
  void ActiveTravel();
  void UnActiveTravel();
  void RefreshTravel();
  void TravleRewardPreviewShow();
  void CollectReward();
  /// Reads the travel again and changes nothing else.
  void _ChangeTip();
  void EngentQualyTravel();
  void AbsQualyTravel();
  void Analytics(bool active);
  void UpdateBuyAbsFreeCard(bool hasCard);

  /// The paid cards, as the paid items know them.
  void SetAbsFreeCard() override;
  void SetSweepCard() override;

  engine::Handle<engine::ui::Text> hasTravelTimesText, EngerTravelTimesText, AbsTravelTimesText;
  /// Shown in place of the time once the longest time is reached.
  std::string fullTextShowValue;
  engine::Handle<engine::SceneObject> travelPrefabParent, preivewPrefabParent;
  engine::Handle<MiniCarLevelLoginManager> cardManager;
  /// The shop, whose diamond and key mirrors the grants update; without one, the registry's.
  engine::Handle<engine::Behaviour> storeManager;
  engine::Handle<Mini_LockSkill> lcokSkill;
  engine::Event<> canReward, noReward, collectReward, UserHasBuyFreeAbsCard, UserNoBuyFreeAbsCard, UserHasSweepCard,
      UserNoSweepCard, UseEngerTravelTimeNoOver, UseEngerTravelTimeIsOver, UserAbsTravelTimeNoOver,
      UserAbsTravelTimeIsOver, playAdsFallEvent, usingEngeryTravelFallEvent;

  std::optional<IUserData::Tip> tip;
  int useEngerTravelTimes_ = 0, useAbsTravelTimes_ = 0, engerTravelValue_ = 0;
  std::int64_t ticksPerTime_ = 0;
  float sweepCardMultiplier_ = 0;
  /// In whole seconds of the UTC clock, which wrap as unsigned numbers do.
  std::uint32_t currentTimeSceond = 0, intervalTime = 0, maxTime = 0;
  bool checkStart = false;
  bool hasAbsFreeCard_ = false, hasSweepCard_ = false, LastCheckHasSweepCard_ = false;
  bool hasCreatePreviewShow = false;
  std::vector<engine::Handle<engine::SceneObject>> activeShowStyle, activePreviewShowStyle;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

  void ApplyTip(const IUserData::Tip& answer);
  void ShowTime(bool isFull);
  /// Replaces the cells of `cells` by one item cell per reward under `parent`.
  static void ShowItems(std::vector<engine::Handle<engine::SceneObject>>& cells, engine::SceneObject* parent,
                        const std::vector<UserRewardData>& rewards);
  void OnCollected(const UserRewards& granted);
  void OnQuickTravel(const UserRewards& granted, bool isAd);
  /// The quick travels left today, in their text and their pair of events.
  void ShowEnergyTravelsLeft();
  void ShowAdTravelsLeft();
  engine::Task SeeAd();
  void StartQuickTravel(bool isAd);
  void Dispatch(const UserRewards& granted);

  engine::ListenerToken awakeToken_{};
  /// The start of the travel whose rolls the preview shows.
  std::int64_t previewStart_ = 0;
};

}  // namespace Kestrova
