#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
  const float slope = (toValue - fromValue) / (toTime - fromTime);
  return {{{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}}};
}

float Curve::Evaluate(float time) const {
  if (empty()) return 0;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key& from = next[-1];
  const Key& to = *next;
  if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rise = to.value - from.value;
  const float leaving = from.outTangent * span;
  const float arriving = to.inTangent * span;
  return from.value + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

}  // namespace engine
