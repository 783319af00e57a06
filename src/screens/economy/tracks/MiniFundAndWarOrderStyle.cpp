/*
 * Draws a reward track from the inside out: an item shows one reward and signals its unlocked and
 * collected states through events, a cell holds the items of one column, and a row shows its level
 * and whether it is reached or current. A cell has to be filled before its two update methods have
 * anything to change, because they walk the items made by the fill. Whether a reward was collected
 * is kept here only in the item's own flag, which the cell reads back on later updates.
 */
#include "screens/economy/tracks/MiniFundAndWarOrderStyle.h"

#include "engine/core/Type.h"
#include "framework/StyleUtility.h"
#include "screens/economy/purchase/MiniStoreItemStyle.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_UMain.h"

namespace Kestrova {

void MiniFundAndWarOrderStyle::Describe(engine::Type<MiniFundAndWarOrderStyle>& type) {
  type.Field("prefabParent", &MiniFundAndWarOrderStyle::prefabParent)
      .Field("hasGoldUnLock", &MiniFundAndWarOrderStyle::hasGoldUnLock)
      .Field("noGoldUnLock", &MiniFundAndWarOrderStyle::noGoldUnLock)
      .Field("hasCollectEvent", &MiniFundAndWarOrderStyle::hasCollectEvent)
      .Field("noCollectEvent", &MiniFundAndWarOrderStyle::noCollectEvent);
}

void MiniFundAndWarOrderStyle::SetData(int count, const std::string& templateName) {
  // An item shows one template; a second fill replaces it.
  if (shown_) shown_->Destroy();
  // Cleared before the lookup, so that an early return below leaves the item empty and without a
  // handle to the destroyed object.
  shown_ = nullptr;
  Mini_Database* tables = Registered<Mini_Database>();
  const engine::SceneObject* itemTemplate = tables ? tables->GetGameObject(templateName) : nullptr;
  if (!itemTemplate) return;
  engine::SceneObject& item = itemTemplate->Clone(prefabParent.get());
  shown_ = &item;
  if (MiniStoreItemStyle* cell = item.Get<MiniStoreItemStyle>()) cell->SetData(count);
}

void MiniFundAndWarOrderStyle::SetEventData(bool unlocked, bool collected) {
  // Kept so that a later change of the lock alone can repeat it; both event pairs fire on every
  // call, even when nothing changed.
  hasCollect_ = collected;
  (unlocked ? hasGoldUnLock : noGoldUnLock).Invoke();
  (collected ? hasCollectEvent : noCollectEvent).Invoke();
}

void MiniFundAndWarOrderRecParentStyle::Describe(engine::Type<MiniFundAndWarOrderRecParentStyle>& type) {
  type.Field("style", &MiniFundAndWarOrderRecParentStyle::style);
}

void MiniFundAndWarOrderRecParentStyle::SetRectStyleData(const std::vector<UserRewardData>& rewards, bool unlocked,
                                                         bool collected) {
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    // Items are reused by index and made only when the list runs out: with two items and three
    // rewards, the first two passes refill and the third appends one.
    if (i == miniFundAndWarOrderStylesList.size()) {
      if (!style) return;
      MiniFundAndWarOrderStyle& item = *Nerq::StyleUtility::Instantiate(style);
      item.object().SetActive(true);
      miniFundAndWarOrderStylesList.emplace_back(&item);
    }
    MiniFundAndWarOrderStyle* item = miniFundAndWarOrderStylesList[i].get();
    // An item that is gone keeps its slot, so the rewards after it still meet their own index.
    if (!item) continue;
    item->SetData(rewards[i].count, rewards[i].name);
    item->SetEventData(unlocked, collected);
  }
}

void MiniFundAndWarOrderRecParentStyle::UpdateRectStyleData(bool unlocked) {
  for (const auto& item : miniFundAndWarOrderStylesList) {
    // Passing the item's own flag back changes the lock and leaves the collected state as it was.
    if (item) item->SetEventData(unlocked, item->GetCollectValue());
  }
}

void MiniFundAndWarOrderRecParentStyle::UpdateCollectRectStyleData(bool unlocked) {
  if (!unlocked) return;
  for (const auto& item : miniFundAndWarOrderStylesList) {
    // Items already collected are skipped, so their events do not fire a second time.
    if (item && !item->GetCollectValue()) item->SetEventData(true, true);
  }
}

void MiniFundAndWarOrderLineParentStyle::Describe(engine::Type<MiniFundAndWarOrderLineParentStyle>& type) {
  type.Field("miniFundAndWarOrderStyles", &MiniFundAndWarOrderLineParentStyle::miniFundAndWarOrderStyles)
      .Field("levelText", &MiniFundAndWarOrderLineParentStyle::levelText)
      .Field("UnLockThisLine", &MiniFundAndWarOrderLineParentStyle::UnLockThisLine)
      .Field("LockThisLine", &MiniFundAndWarOrderLineParentStyle::LockThisLine)
      .Field("InThisLine", &MiniFundAndWarOrderLineParentStyle::InThisLine)
      .Field("UnInThisLine", &MiniFundAndWarOrderLineParentStyle::UnInThisLine);
}

void MiniFundAndWarOrderLineParentStyle::SetLineParentData(bool reached, bool current, int level, int exp,
                                                           bool keepExp) {
  unlockValue_ = reached;
  InThisLine_ = current;
  levelValue_ = level;
  // The level and both states are still replaced when the experience is kept.
  if (!keepExp) finalExpValuel_ = exp;
  if (levelText) levelText->set_text(std::to_string(level));
  (reached ? UnLockThisLine : LockThisLine).Invoke();
  (current ? InThisLine : UnInThisLine).Invoke();
}

void MiniFundAndWarOrderLineParentStyle::SetUnLockValue(bool reached) {
  unlockValue_ = reached;
  (reached ? UnLockThisLine : LockThisLine).Invoke();
}

void MiniFundAndWarOrderLineParentStyle::SetInThisLineValue(bool current) {
  InThisLine_ = current;
  (current ? InThisLine : UnInThisLine).Invoke();
}

}  // namespace Kestrova
