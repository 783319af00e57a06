#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "framework/ui/progress/Progressbar.h"
#include "playerdata/IAdvertisementData.h"
#include "playerdata/IPurchaseData.h"
#include "playerdata/IUserData.h"
#include "screens/services/popup/Mini_UnLockSkill.h"

namespace Kestrova {

class MiniStoreCostBuyStyle;
class MiniStoreFirstChangeCostStyle;
class IPaidTrack;

/// The paid items: what the player owns of them, buying them in the purchase ledger and collecting their rewards, the
/// daily tokens of the privilege cards and the first-charge offers, and the gold bank, which fills with the gold the
/// player gains up to a cap, sells once a day and comes back on sale at a configured hour.
class MiniPurchaseManager final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniPurchaseManager>& type);
  /// The first one created.
  static engine::Handle<MiniPurchaseManager>& instance();

  /// The preference key of the gold bank's next refresh, as a local date-time text.
  static constexpr char kGoldBankKey[] = "MiniSarvGoldBank";

  /// The lobby's start: asks what the player owns.
  void QueryPurchasItem(std::span<const UserRewardData> rewards);
  /// Whether the player owns the item; the level counts only for the first-charge offers.
  bool QueryPurchaseItemFormMiniManager(PurchaseType type, int level) const;
  /// Buys with money in the ledger, then collects.
  void BuyPurchaseToHaveLevel(PurchaseType type, int level);
  void BuyPurchaseToFirstCharge(int level) { BuyPurchaseToHaveLevel(PurchaseType::FirstCharge, level); }
  /// Collects the rewards of one bought unit.
  void CollectRewardsItem(PurchaseType type, int level);
  /// The reward dispatch of the paid items: mirrors and caches, then the popup; hides `loading`.
  void CollectReawrd(std::span<const UserReward> rewards);
  void ShowCollectRewardItem(const std::vector<Mini_UnLockSkill::Skill>& skills);

  /// A privilege card's daily tokens: whether they can be collected, and collecting them. The card may be null.
  void QueryDailyReward(PurchaseType type, int level, MiniStoreCostBuyStyle* card);
  void CollectDailyReward(PurchaseType type, int level, MiniStoreCostBuyStyle* card);
  bool diamdCardHasCollect() const { return diamdCardHasCollect_; }
  bool monthlyCardHasCollect() const { return monthlyCardHasCollect_; }

  /// Fills the three first-charge cards, once.
  void CheckCreateFirstChange();
  /// Fills the gold bank's card, once.
  void CreateGoldBank();
  /// The gold listener: banks increases of the lobby's gold, given as decimal text.
  void UpdateGoldBankValue(const std::string& gold);
  /// Empties the bank after it was bought; its own gold is not banked again.
  void BuyGoldBankUpdate(std::span<const UserReward> rewards);
  /// Seconds until tomorrow's refresh hour (local time). When the instant stored under `key` has come, runs
  /// `action` and stores the next one.
  std::uint32_t GetDateTimeNextDay(const std::string& key, int hours, const std::function<void()>& action);
  /// Writes seconds as "hh:mm:ss", the hours not wrapped.
  static void UpdateTimeText(std::uint32_t seconds, engine::ui::Text* text);

  engine::Handle<engine::SceneObject> warOrderManager, fundManager;
  engine::Handle<Mini_LockSkill> lockSkill;
  engine::Handle<engine::SceneObject> loading;
  bool hasCreateFirstChange = false, hasCreateGoldBank = false;
  engine::Handle<MiniStoreFirstChangeCostStyle> firstChangeStyleOne, firstChangeStyleTwo, firstChangeStyleThree;
  engine::Handle<MiniStoreCostBuyStyle> goldBankStyle;
  std::string goldBankPrefabTargetName;
  engine::Handle<Nerq::UI::Progressbar> goldBankProValue;
  engine::Handle<engine::ui::Text> goldBankRefreshDayText;
  engine::Event<> goldBankUnFull, goldBankFull;
  int maxGoldValue = 0, goldValue = 0;
  int alwGoldCount = 0;
  bool hasSetGoldValue = false;
  bool hasAddGoldEnabe = false;
  bool InBuyGoldBankType = false;
  int targetBuyGoldBankCount = 0;
  int nextDayAddHourGoldBank = 0;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  bool* OwnedFlag(PurchaseType type, int level);
  MiniStoreFirstChangeCostStyle* FirstChangeCard(int level) const;
  IPaidTrack* Track(const engine::Handle<engine::SceneObject>& holder) const;
  void QueryItem(PurchaseType type, int level, bool needsLedger);
  void OnItem(PurchaseType type, int level, const IUserData::PurchaseItems& answer);
  void OnBought(PurchaseType type, int level);
  void OnCollected(PurchaseType type, int level, const std::vector<UserReward>& rewards);
  void OnGoldBank(const IUserData::PurchaseItems& answer);
  void BankGold(int gold);
  void ShowGoldBank();
  void ShowGoldBankBar();
  void SetLoading(bool isShown);
  engine::Task ListenToGold();
  engine::Task Bank(int gold);

  bool FirstChageSignInOne_ = false, FirstChageSignInTwo_ = false, FirstChageSignInThree_ = false;
  bool advertisingFreeCard_ = false;
  bool diamondCard_ = false;
  bool diamdCardHasCollect_ = false;
  bool monthlyCard_ = false;
  bool monthlyCardHasCollect_ = false;
  bool sweepCard_ = false;
  bool warOrderPass_ = false;
  bool fund_ = false;
  bool goldBank_ = false;

  engine::ListenerToken onAwake_{};
  engine::ListenerToken onGold_{};
  engine::Handle<engine::Behaviour> goldSource_;
};

/// Waits as `CallUserData` does and for the purchase ledger as well, then runs the one operation that `start` begins.
engine::Task CallPurchaseData(std::function<engine::Task(IUserData&, IPurchaseData&, std::uint32_t)> start);
/// The same with the advert counter in place of the ledger.
engine::Task CallAdvertisementData(std::function<engine::Task(IAdvertisementData&, std::uint32_t)> start);

}  // namespace Kestrova
