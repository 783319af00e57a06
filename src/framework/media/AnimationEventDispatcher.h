#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace Nerq {

/// Turns an animation event into the bindable event that its int picks.
class AnimationEventDispatcher final : public engine::Behaviour {
 public:
  struct Event {
    static void Describe(engine::Type<Event>& type);

    engine::Event<> value;
  };

  static void Describe(engine::Type<AnimationEventDispatcher>& type);

  /// Throws when there is no such event.
  void OnAnimationEvent(const engine::AnimationEvent* event) const;

  std::vector<Event> events;
};

}  // namespace Nerq
