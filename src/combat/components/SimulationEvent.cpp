/*
 * Keeps a contact buffer free of duplicates by a linear search on the entity alone; the collider
 * key plays no part in the match.
 */
#include "combat/components/SimulationEvent.h"

#include <algorithm>

namespace Kestrova {

bool SimulationEvent::Append(ecs::Buffer<SimulationEvent>& events, const SimulationEvent& event) {
  if (Contains(events, event.entity)) return false;
  events.push_back(event);
  return true;
}

bool SimulationEvent::AppendOrReplace(ecs::Buffer<SimulationEvent>& events, const SimulationEvent& event) {
  // Append fails only when the entity is listed, so the search below must find it and may be
  // dereferenced.
  if (Append(events, event)) return true;
  *std::ranges::find(events, event.entity, &SimulationEvent::entity) = event;
  return false;
}

bool SimulationEvent::Contains(const ecs::Buffer<SimulationEvent>& events, ecs::Entity entity) {
  return std::ranges::find(events, entity, &SimulationEvent::entity) != events.end();
}

}  // namespace Kestrova
