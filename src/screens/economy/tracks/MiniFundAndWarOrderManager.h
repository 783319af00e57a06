#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "playerdata/IUserData.h"
#include "screens/economy/EconomyNeighbours.h"
#include "screens/services/popup/Mini_UnLockSkill.h"

namespace Nerq::UI {
class Progressbar;
}

namespace Kestrova {

class MiniCardLevelDatabase;
class MiniFundAndWarOrderLineParentStyle;
class MiniFundAndWarOrderStyle;
class MiniPaymentSheet;

/// One of the shop's reward tracks, the pass or the fund: level rows by columns, where column 0 is free and each
/// further column a paid tier. A row is reached with the track's experience and can then be collected in every
/// unlocked column; one collect takes all.
class MiniFundAndWarOrderManager final : public engine::Behaviour, public IActiveExpTrack, public IPaidTrack {
 public:
  static void Describe(engine::Type<MiniFundAndWarOrderManager>& type);

  /// Controls; each builds its rows once.
  void WarOrederShowCreate();
  void FundShowCreate();
  void WarOrderShowInStoreCreate();
  void CollectRewards();
  void BuyPass(int level);
  void BuyFund(int level);
  void LoadSecne();

  /// The paid items ask at login which tiers are owned, and report each purchase.
  void QueryFundOrWarOrderPass(PurchaseType type) override;
  void QueryPurchasePass(int level, PurchaseType type);
  void UpdateAfterBuyPass(int level, bool active) override;
  void ShowCollectRewardItem(const std::vector<Mini_UnLockSkill::Skill>& entries);
  /// Experience earned since the rows were read, from the daily tasks.
  void AddExp(int exp) override;

  engine::Handle<MiniCardLevelDatabase> database;
  /// The row template; its cells fix the number of columns.
  engine::Handle<MiniFundAndWarOrderLineParentStyle> lineParentStyle;
  /// The templates of the shop's pass preview, by style index.
  std::vector<engine::Handle<MiniFundAndWarOrderStyle>> warOrderShowStyles;
  engine::Handle<engine::ui::Text> ExpText, levelText;
  engine::Handle<Nerq::UI::Progressbar> progressbar;
  engine::Handle<Mini_LockSkill> lockSkill;
  engine::Handle<engine::SceneObject> loading;
  engine::Event<> hasRewardToGet, noRewardToGet, CollectRewardEvent, isMidOrderEvent, isMaxOrderEvent;

  /// Per column, whether it is unlocked; column k shows purchase level k - 1.
  std::vector<bool> goldWarOrderLevelList;
  int OneLineChildCount_ = 0;
  PurchaseType targetType = PurchaseType::Other;
  int levelValue_ = 0, maxLevelValue_ = 0, expValue_ = 0, expTargetValue_ = 0, alwExpValue_ = 0;
  float expProcessValue_ = 0;
  std::vector<engine::Handle<MiniFundAndWarOrderLineParentStyle>> lineParentStyleList;
  bool hasCreateShow = false, storeWarOrderHasCreate = false;
  /// What the payment sheet shows before a paid column is bought: the sheet, what is bought and its price.
  engine::Handle<MiniPaymentSheet> paymentSheet;
  std::string moneyTitle, moneyPrice;

 private:
  void OnStart() override;

  void ShowCreate(PurchaseType type);
  void Buy(PurchaseType type, int level);
  void ApplyColumn(int column, const IUserData::PurchaseTokens& answer);
  void RefreshColumn(int column, bool unlocked);
  void RefreshColumns();
  bool HasRewardToGet() const;
  void ShowRewardState();
  void ShowExp();
  void ShowLevel();
  void ApplyTier(int level, PurchaseType type, const IUserData::PurchaseItems& answer);
  void OnCollected(const UserRewards& granted);
  void Dispatch(const std::vector<UserReward>& granted);
  void CollectPaidItem(const std::vector<UserReward>& granted);
  MiniFundAndWarOrderLineParentStyle* Row(std::size_t index);
  void ShowLoading();
  void HideLoading();
};

}  // namespace Kestrova
