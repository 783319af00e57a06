#include "playerdata/AdvertisementData.h"

#include "playerdata/stored/Saved.h"

namespace Kestrova {

bool AdvertisementData::Exchange(const Input& ad) {
  return saved::AdsConsumed(ad).RaiseBelow(saved::AdsWatched(ad).value());
}

engine::Task AdvertisementData::Broadcast(std::uint32_t /*userID*/, AdvertisementType type, std::string name,
                                          Callback<bool> onComplete) {
  return AfterOneFrame([=] {
    saved::AdsWatched({type, name}).Add(1);
    Report(onComplete, true);
  });
}

}  // namespace Kestrova
