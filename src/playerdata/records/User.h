#pragma once

#include <cstdint>

namespace Kestrova {

/// The player as the lobby shows them.
struct User {
  std::uint32_t id = 0;
  int gold = 0;
};

/// The energy as it stood at the instant `tick`; the reader adds what has regenerated since.
struct UserEnergy {
  int value = 0;
  int max = 0;
  /// Milliseconds for each point.
  std::uint32_t unitTime = 0;
  std::int64_t tick = 0;

  /// The value with the whole units since `tick`, not capped at the maximum.
  int current() const;
};

/// The gold box as it stood at the instant `tick`; the reader adds what has accrued since.
struct UserTip {
  int value = 0;
  int max = 0;
  /// Milliseconds for each gold.
  std::uint32_t unitTime = 0;
  std::int64_t tick = 0;
};

}  // namespace Kestrova
