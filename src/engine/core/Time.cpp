/*
 * Advances the frame clocks once a frame and lets the fixed clock catch up with scaled time one
 * step at a time.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace engine {

Time::State Time::state_;

void Time::set_fixedStep(float seconds) {
  // Negated so that NaN is refused too.
  if (!(seconds > 0)) throw Error("the fixed step must be positive, not {}", seconds);
  state_.fixedStep = seconds;
}

bool Time::TakeFixedStep() {
  if (state_.fixedNow + state_.fixedStep > state_.now) return false;
  state_.fixedNow += state_.fixedStep;
  return true;
}

void Time::BeginFrame(float realDelta) {
  ++state_.frame;
  state_.realDelta = realDelta > 0 ? realDelta : 0;
  state_.realNow += state_.realDelta;
  // A frame of 0.5 s at scale 2 advances scaled time by 0.2 s.
  state_.delta = std::min(state_.realDelta, kLongestFrame) * state_.scale;
  state_.now += state_.delta;
}

}  // namespace engine
