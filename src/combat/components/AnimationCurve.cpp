/*
 * Works out the time step of a curve clock and switches entities at the key frames that the step
 * passes.
 */
#include "combat/components/AnimationCurve.h"

#include <algorithm>

#include "engine/core/Type.h"
#include "engine/ecs/Commands.h"
#include "engine/ecs/Hierarchy.h"

namespace Kestrova {
namespace {

void SetActive(const ecs::World& world, const ecs::Commands& commands, ecs::Entity entity, bool isActive) {
  ecs::VisitChildrenFirst(world, entity, [&](ecs::Entity member, int) { commands.SetEnabled(member, isActive); });
}

}  // namespace

// Leaves `elapsed` to the caller. While that stays 0, each call moves `start` again.
float AnimationCurveDelta::Update(double time) {
  if (elapsed <= 0) start = time;
  return SecondsUntil(time);
}

int AnimationCurveBoolDefinition::StartKeyFrameIndexOf(float time) const {
  const auto firstNotBefore = std::ranges::lower_bound(keyFrames, time, {}, &KeyFrame::time);
  // The search finds the first key at or after `time`, and the one before it is wanted. With keys
  // at 0, 1 and 2, time 1 gives index 0 and time 5 gives index 2; time 0 would give -1 and is
  // raised to 0.
  return std::max(static_cast<int>(firstNotBefore - keyFrames.begin()) - 1, 0);
}

void AnimationCurveActive::Evaluate(float length, float time, float deltaTime,
                                    std::span<const AnimationCurveEntity> entities, const ecs::World& world,
                                    const ecs::Commands& commands) const {
  const auto switchUntil = [&](int firstKey, float endTime) {
    for (const auto& key : std::span(definition->keyFrames).subspan(firstKey)) {
      if (key.time > endTime) break;
      SetActive(world, commands, entities[key.index].value, key.value);
    }
  };
  const float end = time + deltaTime;
  switchUntil(definition->StartKeyFrameIndexOf(time), end);
  // The part of a step beyond the loop's end is run again from the first key. With a length of 2,
  // a step from 1.75 to 2.25 also switches the keys up to 0.25.
  if (engine::IsSet(length) && end > length) switchUntil(0, end - length);
}

void AnimationCurveMessage::Describe(engine::Type<AnimationCurveMessage>& type) {
  type.Required("time", &AnimationCurveMessage::time)
      .Required("messageName", &AnimationCurveMessage::messageName)
      .Field("messageValue", &AnimationCurveMessage::messageValue);
}

}  // namespace Kestrova
