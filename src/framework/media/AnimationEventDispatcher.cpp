/*
 * Uses the int parameter of an animation event as a position in `events` and invokes the entry
 * there.
 */
#include "framework/media/AnimationEventDispatcher.h"

#include "engine/core/Lists.h"
#include "engine/core/Type.h"
#include "framework/ContainerError.h"

namespace Nerq {

void AnimationEventDispatcher::Event::Describe(engine::Type<Event>& type) {
  type.Field("value", &Event::value).Shorthand("value");
}

void AnimationEventDispatcher::Describe(engine::Type<AnimationEventDispatcher>& type) {
  type.Field("events", &AnimationEventDispatcher::events)
      .Method("OnAnimationEvent", &AnimationEventDispatcher::OnAnimationEvent);
}

void AnimationEventDispatcher::OnAnimationEvent(const engine::AnimationEvent* event) const {
  if (!event) return;
  const int index = event->intParameter;
  // Checked before the list is read: with three events, 0 to 2 are dispatched and 3 throws. A null
  // event has already returned and does not throw.
  if (!engine::IsIndexOf(index, events)) {
    throw ContainerError(ContainerError::Kind::IndexOutOfRange, fmt::format("There is no event {} to dispatch", index));
  }
  events[index].value.Invoke();
}

}  // namespace Nerq
