/*
 * Moves curve clocks forward in two passes over the frame. The first works out the coming step and
 * hands it, with the old time, to the code that switches entities. The second takes the step,
 * wraps clocks that have a root, and posts the messages passed.
 */
#include "combat/systems/AnimationCurveUpdateSystem.h"

#include "engine/core/Math.h"
#include "presentation/components/PostMessage.h"

namespace Kestrova {
namespace {

/// Posts the messages of the curve times in (from, to].
void PostPassed(ecs::World& world, ecs::Entity entity, float from, float to) {
  const auto* messages = world.Find<const AnimationCurveMessage>(entity);
  if (!messages) return;
  for (const AnimationCurveMessage& message : *messages) {
    if (from < message.time && message.time <= to) {
      PostMessage(world, entity, {.name = message.messageName, .value = message.messageValue});
    }
  }
}

}  // namespace

void AnimationCurveUpdateSystem::OnUpdate(ecs::Context& context) {
  // Must run first, because it needs the clock values that AdvanceClocks overwrites.
  SwitchEntities(context);
  AdvanceClocks(context);
}

void AnimationCurveUpdateSystem::SwitchEntities(ecs::Context& context) const {
  const ecs::Commands commands = context.DeferredCommands();
  switching_.ParallelForEach([&](const AnimationCurveTime& time, const AnimationCurveSpeed& speed,
                                 const AnimationCurveDelta& delta, const AnimationCurveRoot* root,
                                 const AnimationCurveActive& active,
                                 const ecs::Buffer<AnimationCurveEntity>& entities) {
    const float step = speed.value * delta.SecondsUntil(context.elapsedTime);
    active.Evaluate(root ? root->length : 0, time.value, step, entities, context.world, commands);
  });
}

void AnimationCurveUpdateSystem::AdvanceClocks(ecs::Context& context) const {
  const double now = context.elapsedTime;
  clocks_.ParallelForEach([&](ecs::Entity entity, AnimationCurveTime& time, const AnimationCurveSpeed& speed,
                              AnimationCurveDelta& delta, const AnimationCurveRoot* root) {
    float from = time.value;
    time.value += speed.value * delta.Update(now);
    delta.elapsed = now;
    // A clock that stands still or runs backward posts nothing.
    if (time.value <= from) return;

    if (root && time.value > root->length) {
      // Finishes the old round before wrapping. With length 2, a clock going from 1.9 to 2.2 posts
      // everything after 1.9 here, then wraps to 0.2 and posts what lies in (0, 0.2] below.
      PostPassed(context.world, entity, from, engine::kInfinity);
      from = 0;
      time.value -= root->length;
      // Puts the start where the new round began, at speed 2 and time 0.2 that is 0.1 seconds ago.
      // The speed cannot be 0 here, since the time has just grown.
      delta.start = now - time.value / speed.value;
    }
    PostPassed(context.world, entity, from, time.value);
  });
}

}  // namespace Kestrova
