#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Flags.h"
#include "engine/core/Task.h"

namespace Kestrova {

/// Takes the results of a level. The caller runs the tasks, and each reports once.
class ILevelData {
 public:
  enum class Flag { HasBeenDamaged = 1 };

  /// Null in a level that was entered without an account.
  static std::shared_ptr<ILevelData>& instance() { return engine::Global<std::shared_ptr<ILevelData>>(); }

  virtual ~ILevelData() = default;

  /// `stage` is the one just reached. The answer has a bit for each rank won in the one before.
  virtual engine::Task SubmitStage(engine::Flags<Flag> flag, int stage, int killCount, int gold, int rage, int exp,
                                   int expMax, std::vector<std::string> skills,
                                   std::function<void(int rankMask)> onComplete) = 0;
  virtual engine::Task SubmitLevel(engine::Flags<Flag> flag, int stage, int killCount, int gold,
                                   std::function<void(bool)> onComplete) = 0;
};

}  // namespace Kestrova
