/*
 * Works out when a paid offer runs out and whether it is valid now.
 */
#include "playerdata/IPurchaseData.h"

#include "engine/core/Calendar.h"
#include "engine/core/Engine.h"

namespace Kestrova {

engine::Handle<IPurchaseData>& IPurchaseData::instance() { return engine::Global<engine::Handle<IPurchaseData>>(); }

std::int64_t IPurchaseData::Output::expiry() const { return ticks + deadline * engine::kTicksPerSecond; }

bool IPurchaseData::Output::IsValid(int consumed) const {
  // With two units bought, only a consumed count of 1 or 2 passes.
  if (consumed <= 0 || consumed > times) return false;
  return deadline == 0 || engine::Global<engine::Calendar>().UtcNow().ticks < expiry();
}

}  // namespace Kestrova
