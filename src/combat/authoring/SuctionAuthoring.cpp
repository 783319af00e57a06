/*
 * Bakes suction fields and the bodies that they can move. A field needs a list of contacts and
 * makes its own only when none is found on itself or above.
 */
#include "combat/authoring/SuctionAuthoring.h"

#include "combat/components/SimulationEvent.h"
#include "engine/core/Type.h"
#include "engine/ecs/Transforms.h"
#include "engine/physics/dynamics/Motion.h"

namespace Kestrova {
namespace {

// Climbs from parent to parent and stops at the first contact list, or at an entity without a
// parent.
bool HasContactsAtOrAbove(const ecs::Baker& baker) {
  const auto* parent = baker.Find<ecs::Parent>();
  return baker.Find<SimulationEvent>() || (parent && HasContactsAtOrAbove(baker.For(parent->entity)));
}

}  // namespace

void SuctionAuthoring::Describe(engine::Type<SuctionAuthoring>& type) {
  type.Field("minDistance", &Suction::minDistance)
      .Field("maxDistance", &Suction::maxDistance)
      .Field("linearSpeed", &Suction::linearSpeed)
      .Field("angularSpeed", &Suction::angularSpeed)
      .Field("tangentSpeed", &Suction::tangentSpeed)
      .Field("center", &Suction::center);
}

void SuctionAuthoring::Bake(ecs::Baker& baker) const {
  baker.Add(Suction(*this));
  // The entity's own list counts as well, so one that is already there is kept.
  if (!HasContactsAtOrAbove(baker)) baker.AddSwitchedOff<SimulationEvent>();
}

void SuctionTargetAuthoring::Bake(ecs::Baker& baker) const {
  baker.AddSwitchedOff<SuctionTargetVelocity>();
  baker.Add<physics::Velocity>();
}

}  // namespace Kestrova
