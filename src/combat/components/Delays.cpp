#include "combat/components/Delays.h"

#include "engine/core/Type.h"

namespace Kestrova {

void DelayTime::Append(ecs::Buffer<DelayTime>* delays, double time, float seconds) {
  if (!delays) return;
  // Nobody calls IsDelay on a target that neither fires nor follows a locator, and its pauses would pile up.
  std::erase_if(*delays, [time](const DelayTime& delay) { return delay.end() < time; });
  delays->push_back({time, seconds});
}

std::optional<float> DelayTime::IsDelay(ecs::Buffer<DelayTime>* delays, double time) {
  for (std::size_t i = 0; delays && i < delays->size();) {
    const DelayTime& delay = (*delays)[i];
    if (time < delay.start) {
      ++i;
    } else if (time <= delay.end()) {
      return static_cast<float>(delay.end() - time);
    } else {
      ecs::RemoveAtSwapBack(*delays, i);
    }
  }
  return std::nullopt;
}

void DelayDestroy::Describe(engine::Type<DelayDestroy>& type) {
  type.Required("time", &DelayDestroy::time).Shorthand("time");
}

}  // namespace Kestrova
