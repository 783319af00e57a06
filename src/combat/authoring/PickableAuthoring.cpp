/*
 * Makes an entity a pickup by giving it the written settings, a velocity, and a status and a
 * contact list that both start switched off.
 */
#include "combat/authoring/PickableAuthoring.h"

#include "combat/components/SimulationEvent.h"
#include "engine/core/Type.h"
#include "engine/physics/dynamics/Motion.h"
#include "presentation/components/Message.h"

namespace Kestrova {

void PickableAuthoring::Describe(engine::Type<PickableAuthoring>& type) {
  type.Required("speed", &Pickable::speed)
      .Field("startTime", &Pickable::startTime)
      .Field("pickedUpTime", &Pickable::pickedUpTime)
      .Field("messageName", &Pickable::messageName)
      .Field("messageValue", &Pickable::messageValue)
      .Field("startMessageName", &Pickable::startMessageName)
      .Field("startMessageValue", &Pickable::startMessageValue);
}

void PickableAuthoring::Bake(ecs::Baker& baker) const {
  if (!engine::IsSet(speed)) throw engine::Error("a pickup needs a positive speed");
  // The cast makes the component a plain Pickable and not the authoring type.
  baker.Add(Pickable(*this));
  baker.AddSwitchedOff<PickableStatus>();
  baker.AddSwitchedOff<SimulationEvent>();
  baker.Add<physics::Velocity>();
  // Either name is enough to need the buffer. A message value without a name adds none.
  if (!messageName.empty() || !startMessageName.empty()) baker.Add<Message>();
}

}  // namespace Kestrova
