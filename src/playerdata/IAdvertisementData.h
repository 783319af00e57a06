#pragma once

#include <cstdint>
#include <string>

#include "playerdata/Operation.h"

namespace Kestrova {

enum class AdvertisementType { Tip, PurchasedPool, Product, Gold, Energy, Other };

/// The ledger of watched advertisements.
class IAdvertisementData {
 public:
  /// Names what an advertisement was watched for. Only products use the name.
  struct Input {
    AdvertisementType type{};
    std::string name;
  };

  static engine::Handle<IAdvertisementData>& instance();

  /// Counts one watched advertisement and answers true.
  virtual engine::Task Broadcast(std::uint32_t userID, AdvertisementType type, std::string name,
                                 Callback<bool> onComplete) = 0;

 protected:
  ~IAdvertisementData() = default;
};

}  // namespace Kestrova
