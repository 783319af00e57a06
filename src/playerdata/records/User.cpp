/*
 * Adds the whole units of time passed since the tick to the stored value; a clock behind the tick
 * adds nothing.
 */
#include "playerdata/records/User.h"

#include "engine/core/Calendar.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace Kestrova {

int UserEnergy::current() const {
  if (unitTime == 0) return value;
  const std::int64_t elapsed = std::max<std::int64_t>(engine::Global<engine::Calendar>().UtcNow().ticks - tick, 0);
  return engine::SaturateToInt(value + elapsed / (unitTime * engine::kTicksPerMillisecond));
}

}  // namespace Kestrova
