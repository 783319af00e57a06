#pragma once

#include "engine/scene/Behaviour.h"
#include "playerdata/IAdvertisementData.h"

namespace Kestrova {

/// The advertisement ledger on the device.
class AdvertisementData final : public engine::Behaviour, public IAdvertisementData {
 public:
  /// How many were watched.
  static int QueryTimes(const Input& ad);
  /// Consumes one watched advertisement, if there is one left.
  static bool Exchange(const Input& ad);

  engine::Task Broadcast(std::uint32_t userID, AdvertisementType type, std::string name,
                         Callback<bool> onComplete) override;

 private:
  void OnCreate() override { instance() = this; }
};

}  // namespace Kestrova
