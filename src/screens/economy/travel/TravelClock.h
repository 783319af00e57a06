#pragma once

#include <cstdint>

#include "engine/core/Calendar.h"

namespace Kestrova {

// The clock that travel and the gold box count their filling on: whole seconds of the UTC clock, kept in 32 bits as
// the service hands them over; only differences of them are used.

inline std::int64_t NowTicks() { return engine::Global<engine::Calendar>().UtcNow().ticks; }

inline std::uint32_t Seconds(std::int64_t ticks) { return static_cast<std::uint32_t>(ticks / engine::kTicksPerSecond); }

/// The whole seconds since a start. A start still to come (the device clock was set back) is no time at all, rather
/// than the wrapped-around difference that would read as full.
inline std::uint32_t ElapsedSeconds(std::uint32_t startSecond) {
  const std::uint32_t now = Seconds(NowTicks());
  return now >= startSecond ? now - startSecond : 0;
}

}  // namespace Kestrova
