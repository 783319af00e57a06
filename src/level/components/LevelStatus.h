#pragma once

#include "engine/core/Object.h"

namespace Kestrova {

/// The singleton of a level's progress. Kills add to it from parallel jobs, so those additions are atomic.
struct LevelStatus {
  static void Describe(engine::Type<LevelStatus>& type);

  /// The progress, and the maximum shown beside it.
  int value = 0;
  int max = 0;
  int expMax = 0;
  int exp = 0;
  /// Kills since the stage began.
  int count = 0;
  int gold = 0;
  int stage = 0;
};

}  // namespace Kestrova
