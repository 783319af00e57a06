/*
 * Holds the one engine-wide handle through which callers reach the advertisement ledger.
 */
#include "playerdata/IAdvertisementData.h"

#include "engine/core/Engine.h"

namespace Kestrova {

engine::Handle<IAdvertisementData>& IAdvertisementData::instance() {
  return engine::Global<engine::Handle<IAdvertisementData>>();
}

}  // namespace Kestrova
