#pragma once

#include "engine/scene/Behaviour.h"
#include "playerdata/IPurchaseData.h"

namespace Kestrova {

/// The purchase ledger on the device.
class PurchaseData final : public engine::Behaviour, public IPurchaseData {
 public:
  static Output Query(Input offer);
  static std::int64_t Buy(Input offer);
  static bool IsValid(Input offer);
  /// Consumes one bought unit, if there is one left.
  static bool Exchange(Input offer);

  engine::Task Query(std::uint32_t userID, std::vector<Input> inputs,
                     Callback<std::vector<Output>> onComplete) override;
  engine::Task Buy(std::uint32_t userID, PurchaseType type, int level,
                   Callback<std::optional<std::int64_t>> onComplete) override;

 private:
  void OnCreate() override { instance() = this; }
};

}  // namespace Kestrova
