#include "combat/systems/AnimationCurveUpdateSystem.h"

#include "engine/ecs/Hierarchy.h"
#include "presentation/components/PostMessage.h"

namespace Kestrova {
namespace {

void SetActive(const ecs::World& world, const ecs::Commands& commands, ecs::Entity entity, bool isActive) {
  ecs::VisitChildrenFirst(world, entity, [&](ecs::Entity member, int) { commands.SetEnabled(member, isActive); });
}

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
  SwitchEntities(context);
  AdvanceClocks(context);
}

void AnimationCurveUpdateSystem::SwitchEntities(ecs::Context& context) const {
  const ecs::Commands commands = context.DeferredCommands();
  switching_.ParallelForEach([&](const AnimationCurveTime& time, const AnimationCurveSpeed& speed,
                                 const AnimationCurveDelta& delta, const AnimationCurveRoot* root,
                                 const AnimationCurveActive& active,
                                 const ecs::Buffer<AnimationCurveEntity>& entities) {
    const auto switchUntil = [&](int firstKey, float endTime) {
      for (const auto& key : std::span(active.definition->keyFrames).subspan(firstKey)) {
        if (key.time > endTime) break;
        SetActive(context.world, commands, entities[key.index].value, key.value);
      }
    };
    const float end = time.value + speed.value * delta.SecondsUntil(context.elapsedTime);
    switchUntil(active.definition->StartKeyFrameIndexOf(time.value), end);
    if (root && end > root->length) switchUntil(0, end - root->length);
  });
}

void AnimationCurveUpdateSystem::AdvanceClocks(ecs::Context& context) const {
  const double now = context.elapsedTime;
  clocks_.ParallelForEach([&](ecs::Entity entity, AnimationCurveTime& time, const AnimationCurveSpeed& speed,
                              AnimationCurveDelta& delta, const AnimationCurveRoot* root) {
    float from = time.value;
    time.value += speed.value * delta.Update(now);
    if (time.value <= from) return;

    if (root && time.value > root->length) {
      PostPassed(context.world, entity, from, engine::kInfinity);
      from = 0;
      time.value -= root->length;
      delta.start = now - time.value / speed.value;
    }
    PostPassed(context.world, entity, from, time.value);
  });
}

}  // namespace Kestrova
