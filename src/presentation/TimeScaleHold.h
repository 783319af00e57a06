#pragma once

#include "engine/core/Task.h"

namespace Kestrova {

/// At most one factor on the time-scale stack, and none once this is gone.
class TimeScaleHold {
 public:
  TimeScaleHold() = default;
  TimeScaleHold(const TimeScaleHold&) = delete;
  ~TimeScaleHold() { Release(); }

  /// Each replaces the factor that is held, and its time limit.
  void Hold(float factor);
  void HoldFor(float factor, float realSeconds);

  void Release();

 private:
  static constexpr int kNone = -1;

  engine::Task ReleaseAfter(float realSeconds);

  int timeScaleIndex_ = kNone;
  engine::TaskHandle timer_;
};

}  // namespace Kestrova
