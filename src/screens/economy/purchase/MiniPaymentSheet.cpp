/*
 * Holds one purchase at a time: Ask stores it and opens the sheet, Confirm runs it, Cancel drops
 * it, and AskToPay runs it directly when given no sheet.
 */
#include "screens/economy/purchase/MiniPaymentSheet.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"

namespace Kestrova {

void MiniPaymentSheet::Describe(engine::Type<MiniPaymentSheet>& type) {
  type.Field("onItem", &MiniPaymentSheet::onItem)
      .Field("onPrice", &MiniPaymentSheet::onPrice)
      .Method("Confirm", &MiniPaymentSheet::Confirm)
      .Method("Cancel", &MiniPaymentSheet::Cancel);
}

void MiniPaymentSheet::Ask(const std::string& item, const std::string& price, std::function<void()> onConfirm) {
  pending_ = std::move(onConfirm);
  onItem.Invoke(item);
  onPrice.Invoke(price);
  object().SetActive(true);
}

void MiniPaymentSheet::Confirm() {
  // Taken out of pending_ before the purchase runs, so a second Confirm finds nothing and a
  // purchase that calls Ask again keeps its new callback.
  std::function<void()> purchase = std::exchange(pending_, {});
  object().SetActive(false);
  if (purchase) purchase();
}

void MiniPaymentSheet::Cancel() {
  pending_ = {};
  object().SetActive(false);
}

void AskToPay(MiniPaymentSheet* sheet, const std::string& item, const std::string& price,
              std::function<void()> purchase) {
  if (sheet)
    sheet->Ask(item, price, std::move(purchase));
  else
    purchase();
}

}  // namespace Kestrova
