#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "playerdata/Operation.h"

namespace Kestrova {

enum class PurchaseType {
  FirstCharge,
  AdvertisingFreeCard,
  DiamondCard,
  MonthlyCard,
  SweepCard,
  Fund,
  Pass,
  Level,
  GoldBank,
  Diamond,
  Energy,
  Other,
};

/// The ledger of paid offers. It counts purchases and keeps their validity; it knows no prices.
class IPurchaseData {
 public:
  /// Names one offer.
  struct Input {
    PurchaseType type{};
    /// The offer's tier; -1 is the free track of the fund and the pass.
    int level = 0;

    bool operator==(const Input&) const = default;
  };

  struct Output {
    /// Units bought.
    int times = 0;
    /// Seconds of validity: the sum of all periods ever bought, counted from the last purchase. 0 is for ever.
    int deadline = 0;
    /// The last purchase; 0 if there was none.
    std::int64_t ticks = 0;

    /// The instant at which an offer with a deadline runs out.
    std::int64_t expiry() const;
    /// An offer is valid from the collection of its first unit until it runs out.
    bool IsValid(int consumed) const;
  };

  static engine::Handle<IPurchaseData>& instance();

  /// Answers one output for each input, in order.
  virtual engine::Task Query(std::uint32_t userID, std::vector<Input> inputs,
                             Callback<std::vector<Output>> onComplete) = 0;
  /// Records one purchase. Answers the new deadline as ticks after 1970, or 0 for a type that never runs out.
  virtual engine::Task Buy(std::uint32_t userID, PurchaseType type, int level,
                           Callback<std::optional<std::int64_t>> onComplete) = 0;

 protected:
  ~IPurchaseData() = default;
};

}  // namespace Kestrova
