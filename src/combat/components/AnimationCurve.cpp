#include "combat/components/AnimationCurve.h"

#include <algorithm>

#include "engine/core/Type.h"

namespace Kestrova {

float AnimationCurveDelta::Update(double time) {
  const float seconds = SecondsUntil(time);
  if (elapsed <= 0) start = time;
  elapsed = time;
  return seconds;
}

int AnimationCurveBoolDefinition::StartKeyFrameIndexOf(float time) const {
  const auto firstNotBefore = std::ranges::lower_bound(keyFrames, time, {}, &KeyFrame::time);
  return std::max(static_cast<int>(firstNotBefore - keyFrames.begin()) - 1, 0);
}

void AnimationCurveMessage::Describe(engine::Type<AnimationCurveMessage>& type) {
  type.Required("time", &AnimationCurveMessage::time)
      .Required("messageName", &AnimationCurveMessage::messageName)
      .Field("messageValue", &AnimationCurveMessage::messageValue);
}

}  // namespace Kestrova
