#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "framework/Events.h"

namespace Kestrova {

/// The device's stand-in for a store's payment sheet. No money changes hands, but before a purchase with money is
/// recorded the player sees, as a store would show, what is bought and for how much, and says yes to it.
class MiniPaymentSheet final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniPaymentSheet>& type);

  /// Opens the sheet for one purchase, which `onConfirm` makes; an open sheet's earlier purchase is dropped.
  void Ask(const std::string& item, const std::string& price, std::function<void()> onConfirm);
  /// Controls of the sheet: the purchase is made, or dropped; either closes the sheet.
  void Confirm();
  void Cancel();

  /// The name of what is bought and its price, as the sheet opens.
  Nerq::UI::StringEvent onItem, onPrice;

 private:
  std::function<void()> pending_;
};

/// Asks the sheet, where there is one, before `purchase` runs; without one it runs at once.
void AskToPay(MiniPaymentSheet* sheet, const std::string& item, const std::string& price,
              std::function<void()> purchase);

}  // namespace Kestrova
