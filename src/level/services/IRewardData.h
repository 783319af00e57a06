#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Task.h"

namespace Kestrova {

/// Draws from the reward pools during a level. The caller runs the task, which reports once.
class IRewardData {
 public:
  struct Reward {
    std::string name;
    int count = 0;
  };

  /// Both are empty when nothing was granted.
  struct Rewards {
    std::string poolName;
    std::vector<Reward> values;
  };

  /// Null in a level that was entered without an account.
  static std::shared_ptr<IRewardData>& instance() { return engine::Global<std::shared_ptr<IRewardData>>(); }

  virtual ~IRewardData() = default;

  virtual engine::Task ApplyReward(std::string poolName, std::function<void(const Rewards&)> onComplete) = 0;
};

}  // namespace Kestrova
