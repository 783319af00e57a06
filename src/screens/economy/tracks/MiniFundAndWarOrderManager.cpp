/*
 * Runs a reward track, a pass or a fund, as rows of levels crossed by columns of tiers. ShowCreate
 * asks the service for the columns, and ApplyColumn builds or reuses the rows and works out level
 * and experience from the answer. ApplyTier and UpdateAfterBuyPass open or close the paid columns,
 * and the shared list of open columns decides what is drawn as unlocked and what counts as
 * waiting. CollectRewards takes what is due, shows it and marks the reached rows. OnStart must
 * have run first, because it fixes the number of columns.
 */
#include "screens/economy/tracks/MiniFundAndWarOrderManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/scene/Scenes.h"
#include "framework/StyleUtility.h"
#include "framework/ui/progress/Progressbar.h"
#include "screens/collection/cards/MiniCardLevelDatabase.h"
#include "screens/economy/purchase/MiniPaymentSheet.h"
#include "screens/economy/purchase/MiniPurchaseManager.h"
#include "screens/economy/purchase/RewardDispatch.h"
#include "screens/economy/tracks/MiniFundAndWarOrderStyle.h"
#include "screens/services/MenuCalls.h"

namespace Kestrova {

void MiniFundAndWarOrderManager::Describe(engine::Type<MiniFundAndWarOrderManager>& type) {
  type.Field("database", &MiniFundAndWarOrderManager::database)
      .Field("lineParentStyle", &MiniFundAndWarOrderManager::lineParentStyle)
      .Field("warOrderShowStyles", &MiniFundAndWarOrderManager::warOrderShowStyles)
      .Field("ExpText", &MiniFundAndWarOrderManager::ExpText)
      .Field("levelText", &MiniFundAndWarOrderManager::levelText)
      .Field("progressbar", &MiniFundAndWarOrderManager::progressbar)
      .Field("lockSkill", &MiniFundAndWarOrderManager::lockSkill)
      .Field("loading", &MiniFundAndWarOrderManager::loading)
      .Field("hasRewardToGet", &MiniFundAndWarOrderManager::hasRewardToGet)
      .Field("noRewardToGet", &MiniFundAndWarOrderManager::noRewardToGet)
      .Field("CollectRewardEvent", &MiniFundAndWarOrderManager::CollectRewardEvent)
      .Field("isMidOrderEvent", &MiniFundAndWarOrderManager::isMidOrderEvent)
      .Field("isMaxOrderEvent", &MiniFundAndWarOrderManager::isMaxOrderEvent)
      .Method("WarOrederShowCreate", &MiniFundAndWarOrderManager::WarOrederShowCreate)
      .Method("FundShowCreate", &MiniFundAndWarOrderManager::FundShowCreate)
      .Method("WarOrderShowInStoreCreate", &MiniFundAndWarOrderManager::WarOrderShowInStoreCreate)
      .Method("CollectRewards", &MiniFundAndWarOrderManager::CollectRewards)
      .Field("paymentSheet", &MiniFundAndWarOrderManager::paymentSheet)
      .Field("moneyTitle", &MiniFundAndWarOrderManager::moneyTitle)
      .Field("moneyPrice", &MiniFundAndWarOrderManager::moneyPrice)
      .Method("BuyPass", &MiniFundAndWarOrderManager::BuyPass)
      .Method("BuyFund", &MiniFundAndWarOrderManager::BuyFund)
      .Method("LoadSecne", &MiniFundAndWarOrderManager::LoadSecne)
      .Method("AddExp", &MiniFundAndWarOrderManager::AddExp);
}

// Column 0 needs no purchase and is open from the start; the others wait for ApplyTier or
// UpdateAfterBuyPass. Without a template there are no columns, and ShowCreate would ask for
// nothing.
void MiniFundAndWarOrderManager::OnStart() {
  OneLineChildCount_ = lineParentStyle ? static_cast<int>(lineParentStyle->miniFundAndWarOrderStyles.size()) : 0;
  goldWarOrderLevelList.assign(OneLineChildCount_, false);
  if (OneLineChildCount_ > 0) goldWarOrderLevelList[0] = true;
}

void MiniFundAndWarOrderManager::ShowLoading() {
  if (loading) loading->SetActive(true);
}

void MiniFundAndWarOrderManager::HideLoading() {
  if (loading) loading->SetActive(false);
}

MiniFundAndWarOrderLineParentStyle* MiniFundAndWarOrderManager::Row(std::size_t index) {
  if (index < lineParentStyleList.size() && lineParentStyleList[index]) return lineParentStyleList[index].get();
  engine::LogError("PassList Count  Error ");
  return nullptr;
}

// The rows.

void MiniFundAndWarOrderManager::WarOrederShowCreate() { ShowCreate(PurchaseType::Pass); }

void MiniFundAndWarOrderManager::FundShowCreate() { ShowCreate(PurchaseType::Fund); }

void MiniFundAndWarOrderManager::ShowCreate(PurchaseType type) {
  // Asked as the lobby closes, there is nothing left to build for.
  if (hasCreateShow || !isActiveAndEnabled()) return;
  // Set before any answer arrives, so a second call while the first is in flight cannot ask for
  // the columns again.
  hasCreateShow = true;
  for (int column = 0; column < OneLineChildCount_; ++column) {
    // Tiers are numbered from the first paid one, so column 0 asks for -1, column 1 for 0 and
    // column 2 for 1. The type is noted for CollectRewards, which takes no argument.
    StartTask(CallUserData([this, type, column](IUserData& service, std::uint32_t) {
      targetType = type;
      return service.QueryPurchaseTokens(
          type, column - 1, [this, column](const IUserData::PurchaseTokens& answer) { ApplyColumn(column, answer); });
    }));
  }
}

void MiniFundAndWarOrderManager::ApplyColumn(int column, const IUserData::PurchaseTokens& answer) {
  const bool unlocked = column < static_cast<int>(goldWarOrderLevelList.size()) && goldWarOrderLevelList[column];
  // Every column's answer recounts the level from zero; otherwise three columns at level 2 would
  // end at 6.
  levelValue_ = 0;
  int remaining = answer.exp;
  alwExpValue_ = answer.exp;
  maxLevelValue_ = static_cast<int>(answer.values.size());
  bool isReaching = true;
  // A token's experience is the whole that reaches its row, as the service grants it; a row needs the difference
  // from the row before, and the bar counts from there.
  int previousExp = 0;
  // Tokens of 100, 250 and 450 need 100, 150 and 200. With 300 experience the first two rows are
  // reached and 50 is left, so the level is 2 and the bar shows 50/200.
  for (std::size_t i = 0; i < answer.values.size(); ++i) {
    const UserPurchaseToken& token = answer.values[i];
    const int need = token.exp - std::exchange(previousExp, token.exp);
    bool isReached = false;
    if (isReaching && remaining >= need) {
      remaining -= need;
      ++levelValue_;
      isReached = true;
    } else if (isReaching) {
      // The first row that is not reached ends the count, so no later row can be reached and the
      // target is set just once. The row before it is the last one reached and is marked as such
      // through the second argument, as RefreshColumn does; if the very first row is missed, there
      // is none to mark.
      isReaching = false;
      expValue_ = remaining;
      expTargetValue_ = need;
      ShowExp();
      if (i > 0 && i - 1 < lineParentStyleList.size() && lineParentStyleList[i - 1])
        lineParentStyleList[i - 1]->SetLineParentData(true, true, static_cast<int>(i), 0, true);
    }
    // Rows are added one at a time, so the index can equal the size but not pass it. Whichever
    // column answers first creates the row, and the later ones fill their own cell in it.
    if (i == lineParentStyleList.size()) {
      if (!lineParentStyle) break;
      MiniFundAndWarOrderLineParentStyle& row = *Nerq::StyleUtility::Instantiate(lineParentStyle);
      row.object().SetActive(true);
      lineParentStyleList.emplace_back(&row);
    }
    MiniFundAndWarOrderLineParentStyle* row = lineParentStyleList[i].get();
    if (!row) continue;
    if (column < static_cast<int>(row->miniFundAndWarOrderStyles.size()) && row->miniFundAndWarOrderStyles[column]) {
      row->miniFundAndWarOrderStyles[column]->SetRectStyleData(token.rewards, unlocked,
                                                               token.flag.Has(UserPurchaseToken::Flag::Collected));
    }
    // Only this call passes the row's need; the others pass 0 together with true as the last
    // argument.
    row->SetLineParentData(isReached, false, static_cast<int>(i) + 1, need, false);
  }
  ShowLevel();
  if (column == 1 && unlocked) isMidOrderEvent.Invoke();
  if (column == 2 && unlocked) isMaxOrderEvent.Invoke();
  ShowRewardState();
}

// A reward is waiting when its row is reached, its column is open and its item is not collected.
// At level 2 only rows 0 and 1 are looked at.
bool MiniFundAndWarOrderManager::HasRewardToGet() const {
  for (int i = 0; i < levelValue_ && i < static_cast<int>(lineParentStyleList.size()); ++i) {
    const MiniFundAndWarOrderLineParentStyle* row = lineParentStyleList[i].get();
    if (!row) continue;
    for (std::size_t column = 0; column < goldWarOrderLevelList.size(); ++column) {
      if (!goldWarOrderLevelList[column] || column >= row->miniFundAndWarOrderStyles.size()) continue;
      const MiniFundAndWarOrderRecParentStyle* cell = row->miniFundAndWarOrderStyles[column].get();
      if (!cell) continue;
      for (const auto& item : cell->GetMinRectStylesList()) {
        if (item && !item->GetCollectValue()) return true;
      }
    }
  }
  return false;
}

// Whatever changed, the track says once whether a reached row of an open column is still to be taken: each column
// answers apart, and one with nothing must not hide another's rewards.
void MiniFundAndWarOrderManager::ShowRewardState() { (HasRewardToGet() ? hasRewardToGet : noRewardToGet).Invoke(); }

void MiniFundAndWarOrderManager::ShowExp() {
  if (ExpText) ExpText->set_text(std::to_string(expValue_) + "/" + std::to_string(expTargetValue_));
  // A track whose every row is reached has no next target; its bar stays full.
  expProcessValue_ = expTargetValue_ > 0 ? static_cast<float>(expValue_) / static_cast<float>(expTargetValue_) : 1.0f;
  if (progressbar) progressbar->set_value(expProcessValue_);
}

void MiniFundAndWarOrderManager::ShowLevel() {
  if (levelValue_ >= maxLevelValue_) {
    levelValue_ = maxLevelValue_;
    if (levelText) levelText->set_text("Max");
  } else if (levelText) {
    levelText->set_text(std::to_string(levelValue_));
  }
}

// Counts the gain locally, without asking the service. From level 2 at 50/200, a gain of 300 gives
// 350: 200 pay for level 3 and 150 stay, now measured against the need of row 3, the next one to
// reach. The loop lets one gain pass several levels and stops at the last.
void MiniFundAndWarOrderManager::AddExp(int exp) {
  expValue_ += exp;
  alwExpValue_ += exp;
  bool hasGained = false;
  while (expValue_ >= expTargetValue_ && levelValue_ < maxLevelValue_) {
    expValue_ -= expTargetValue_;
    ++levelValue_;
    hasGained = true;
    if (levelValue_ < static_cast<int>(lineParentStyleList.size()) && lineParentStyleList[levelValue_])
      expTargetValue_ = lineParentStyleList[levelValue_]->GetFinalExp();
  }
  ShowLevel();
  // Rows change only with the level, so a smaller gain just moves the bar.
  if (hasGained) RefreshColumns();
  ShowExp();
}

void MiniFundAndWarOrderManager::RefreshColumns() {
  for (int column = 0; column < static_cast<int>(goldWarOrderLevelList.size()); ++column)
    RefreshColumn(column, goldWarOrderLevelList[column]);
  ShowRewardState();
}

void MiniFundAndWarOrderManager::RefreshColumn(int column, bool unlocked) {
  for (int i = 0; i < maxLevelValue_; ++i) {
    MiniFundAndWarOrderLineParentStyle* row = Row(i);
    if (!row) continue;
    if (column < static_cast<int>(row->miniFundAndWarOrderStyles.size()) && row->miniFundAndWarOrderStyles[column])
      row->miniFundAndWarOrderStyles[column]->UpdateRectStyleData(unlocked);
    // At level 2, rows 0 and 1 are reached and row 1 alone is marked as the last one reached.
    row->SetLineParentData(i < levelValue_, i + 1 == levelValue_, i + 1, 0, true);
  }
  // Raised on each refresh of an open column, not only when it opens, so listeners have to bear
  // repeats.
  if (column == 1 && unlocked) isMidOrderEvent.Invoke();
  if (column == 2 && unlocked) isMaxOrderEvent.Invoke();
}

void MiniFundAndWarOrderManager::WarOrderShowInStoreCreate() {
  // The flag is set only once a database is there, so a call without one can be repeated later.
  if (storeWarOrderHasCreate || !database) return;
  storeWarOrderHasCreate = true;
  for (const auto& entry : database->_warOrderShowDatabase) {
    if (entry.styleIndex < 0 || entry.styleIndex >= static_cast<int>(warOrderShowStyles.size())) continue;
    const engine::Handle<MiniFundAndWarOrderStyle>& style = warOrderShowStyles[entry.styleIndex];
    if (!style) continue;
    MiniFundAndWarOrderStyle& item = *Nerq::StyleUtility::Instantiate(style);
    item.object().SetActive(true);
    item.SetData(entry.count, entry.prefabTargetName);
  }
}

void MiniFundAndWarOrderManager::LoadSecne() { engine::Get<engine::Scenes>().Load("Sarv"); }

// Tiers.

void MiniFundAndWarOrderManager::QueryFundOrWarOrderPass(PurchaseType type) {
  // Three columns give levels 0 and 1. Column 0 has no tier to ask for, and with fewer than two
  // columns the loop does not run.
  for (int level = 0; level <= OneLineChildCount_ - 2; ++level) QueryPurchasePass(level, type);
}

void MiniFundAndWarOrderManager::QueryPurchasePass(int level, PurchaseType type) {
  StartTask(CallUserData([this, level, type](IUserData& service, std::uint32_t) {
    return service.QueryPurchaseItems(
        type, level, [this, level, type](const IUserData::PurchaseItems& answer) { ApplyTier(level, type, answer); });
  }));
}

void MiniFundAndWarOrderManager::ApplyTier(int level, PurchaseType type, const IUserData::PurchaseItems& answer) {
  const std::size_t column = static_cast<std::size_t>(level) + 1;
  if (column >= goldWarOrderLevelList.size()) return;
  // Both states open the column; they part below, where only Purchased still has rewards of its
  // own to collect.
  const bool unlocked = answer.status == IUserData::PurchaseItems::Status::Purchased ||
                        answer.status == IUserData::PurchaseItems::Status::Valid;
  const bool wasLocked = !goldWarOrderLevelList[column];
  goldWarOrderLevelList[column] = unlocked;
  if (wasLocked) RefreshColumns();
  if (answer.status != IUserData::PurchaseItems::Status::Purchased) return;
  // Bought but not yet taken: the tier's own rewards are collected now.
  ShowLoading();
  StartTask(CallUserData([this, level, type](IUserData& service, std::uint32_t) {
    // The overlay is hidden here for a missing or empty grant; otherwise CollectPaidItem takes
    // over that duty.
    return service.CollectPurchaseItem(type, level, [this](const UserRewards& granted) {
      if (!granted) {
        HideLoading();
        engine::LogError("null");
        return;
      }
      if (granted->empty()) {
        HideLoading();
        return;
      }
      CollectPaidItem(*granted);
    });
  }));
}

void MiniFundAndWarOrderManager::UpdateAfterBuyPass(int level, bool active) {
  // The sum is done in an unsigned type, so a level of -1 wraps round to column 0, and anything
  // lower becomes a huge index that the check below turns away.
  const std::size_t column = static_cast<std::size_t>(level) + 1;
  if (column < goldWarOrderLevelList.size()) goldWarOrderLevelList[column] = active;
  RefreshColumns();
}

// Collecting.

void MiniFundAndWarOrderManager::CollectRewards() {
  ShowLoading();
  // No level is passed, so one answer is taken to cover every reached row of the open columns,
  // which is how OnCollected marks them.
  StartTask(CallUserData([this](IUserData& service, std::uint32_t) {
    return service.CollectPurchaseToken(targetType, [this](const UserRewards& granted) { OnCollected(granted); });
  }));
}

void MiniFundAndWarOrderManager::OnCollected(const UserRewards& granted) {
  if (!granted || granted->empty()) {
    HideLoading();
    return;
  }
  Dispatch(*granted);
  // Marks stop at the current level and skip locked columns, so the rewards of a tier bought later
  // still count as waiting. They must be set before ShowRewardState, which reads them.
  for (int i = 0; i < levelValue_; ++i) {
    MiniFundAndWarOrderLineParentStyle* row = Row(i);
    if (!row) continue;
    for (int column = 0; column < static_cast<int>(goldWarOrderLevelList.size()); ++column) {
      if (!goldWarOrderLevelList[column] || column >= static_cast<int>(row->miniFundAndWarOrderStyles.size())) continue;
      if (row->miniFundAndWarOrderStyles[column])
        row->miniFundAndWarOrderStyles[column]->UpdateCollectRectStyleData(true);
    }
  }
  ShowRewardState();
}

void MiniFundAndWarOrderManager::Dispatch(const std::vector<UserReward>& granted) {
  CollectRewardEvent.Invoke();
  ShowCollectRewardItem(DispatchRewards(granted));
  HideLoading();
  engine::LogError("收集全部奖励");
}

void MiniFundAndWarOrderManager::ShowCollectRewardItem(const std::vector<Mini_UnLockSkill::Skill>& entries) {
  if (lockSkill) lockSkill->Show(entries);
}

void MiniFundAndWarOrderManager::CollectPaidItem(const std::vector<UserReward>& granted) {
  // The paid items' chain hides their overlay, which the scene shares with this one.
  if (MiniPurchaseManager* paid = MiniPurchaseManager::instance().get()) {
    paid->CollectReawrd(granted);
  } else {
    // Without that manager the overlay has to come down here, or it would stay up.
    HideLoading();
  }
}

void MiniFundAndWarOrderManager::BuyPass(int level) { Buy(PurchaseType::Pass, level); }

void MiniFundAndWarOrderManager::BuyFund(int level) { Buy(PurchaseType::Fund, level); }

void MiniFundAndWarOrderManager::Buy(PurchaseType type, int level) {
  // The callback holds only the type and the level and looks the purchase manager up when it runs,
  // so it does not depend on this object still being there.
  AskToPay(paymentSheet.get(), moneyTitle, moneyPrice, [type, level] {
    if (MiniPurchaseManager* paid = MiniPurchaseManager::instance().get()) paid->BuyPurchaseToHaveLevel(type, level);
  });
}

}  // namespace Kestrova
