/*
 * Puts a factor on the shared time scale and takes it off by its index, either on request or from
 * a task that waits in real time.
 */
#include "presentation/TimeScaleHold.h"

#include "engine/core/Engine.h"
#include "level/services/TimeScaleUtility.h"

namespace Kestrova {

void TimeScaleHold::Hold(float factor) {
  Release();
  timeScaleIndex_ = TimeScaleUtility::Add(factor);
}

void TimeScaleHold::HoldFor(float factor, float realSeconds) {
  // Must precede the start of the timer, since Hold releases first and would stop a timer started
  // before it.
  Hold(factor);
  timer_ = engine::Get<engine::TaskScheduler>().Start(ReleaseAfter(realSeconds));
}

void TimeScaleHold::Release() {
  timer_.Stop();
  if (timeScaleIndex_ != kNone) TimeScaleUtility::Remove(std::exchange(timeScaleIndex_, kNone));
}

engine::Task TimeScaleHold::ReleaseAfter(float realSeconds) {
  co_await engine::RealSeconds(realSeconds);
  Release();
}

}  // namespace Kestrova
