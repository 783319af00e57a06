/*
 * Fills one card cell, either as a drawn card with its number or as a listed card with its chance,
 * and swaps in the matching display. SetData does all the work and can be called again on a reused
 * cell, since it removes the display of the card before.
 */
#include "screens/economy/shop/MiniStoreLoginUserItemStyle.h"

#include <fmt/format.h>

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "screens/economy/purchase/MiniStoreItemStyle.h"
#include "screens/economy/shop/MiniStoreLoginManager.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_UMain.h"

namespace Kestrova {

void MiniStoreLoginUserItemStyle::MiniStoreGetChaStyleIndexEvent::Describe(
    engine::Type<MiniStoreGetChaStyleIndexEvent>& type) {
  type.Field("styleIndex", &MiniStoreGetChaStyleIndexEvent::styleIndex)
      .Field("styleEvent", &MiniStoreGetChaStyleIndexEvent::styleEvent);
}

void MiniStoreLoginUserItemStyle::Describe(engine::Type<MiniStoreLoginUserItemStyle>& type) {
  type.Field("prefabParent", &MiniStoreLoginUserItemStyle::prefabParent)
      .Field("chanceText", &MiniStoreLoginUserItemStyle::chanceText)
      .Field("isGetChaStyleAndGetGoldEvents", &MiniStoreLoginUserItemStyle::isGetChaStyleAndGetGoldEvents);
}

void MiniStoreLoginUserItemStyle::SetData(const MiniCarLevelLoginData& record, bool isGetCha, float count,
                                          bool useSuffix) {
  isGetChaStyle = isGetCha;
  styleIndex = record.styleIndex;
  itemData = record;
  countValue = count;
  // Each entry with a matching index fires, so several events can share one frame.
  for (const MiniStoreGetChaStyleIndexEvent& entry : isGetChaStyleAndGetGoldEvents) {
    if (entry.styleIndex == styleIndex) entry.styleEvent.Invoke();
  }

  std::string displayName = record.targetName;
  if (useSuffix) {
    if (MiniStoreLoginManager* shop = Registered<MiniStoreLoginManager>()) displayName += shop->bigPrefabSuffix;
  }
  // The old display goes first and the handle is emptied, so a card without a display in the
  // tables leaves the cell bare instead of showing the previous card.
  if (childPrefab) childPrefab->Destroy();
  childPrefab = {};
  Mini_Database* database = Registered<Mini_Database>();
  if (engine::SceneObject* display = database ? database->GetGameObject(displayName) : nullptr)
    childPrefab = &display->Clone(prefabParent ? prefabParent.get() : &object());

  // The search includes inactive children, because the count style may be hidden inside the
  // display.
  MiniStoreItemStyle* shown =
      childPrefab ? childPrefab->GetInChildren<MiniStoreItemStyle>(engine::Inactive::Include) : nullptr;
  // A drawn card's count is cut to a whole number, and the chance text is not touched. A listed
  // card with the value 0.5 shows 0.5 there and hides the count in its display.
  if (isGetChaStyle) {
    if (shown) shown->SetData(static_cast<int>(countValue));
    return;
  }
  if (chanceText) chanceText->set_text(fmt::to_string(countValue));
  if (shown) shown->SetCountTextActive(false);
}

}  // namespace Kestrova
