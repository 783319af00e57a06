/*
 * Keeps two stored counters for each advertisement, watched and consumed. Broadcast raises the
 * first a frame after it starts, and Exchange raises the second only while it is below the first.
 */
#include "playerdata/AdvertisementData.h"

#include "playerdata/stored/Saved.h"

namespace Kestrova {

int AdvertisementData::QueryTimes(const Input& ad) { return saved::AdsWatched(ad).value(); }

bool AdvertisementData::Exchange(const Input& ad) { return saved::AdsConsumed(ad).RaiseBelow(QueryTimes(ad)); }

engine::Task AdvertisementData::Broadcast(std::uint32_t /*userID*/, AdvertisementType type, std::string name,
                                          Callback<bool> onComplete) {
  return AfterOneFrame([=] {
    saved::AdsWatched({type, name}).Add(1);
    Report(onComplete, true);
  });
}

}  // namespace Kestrova
