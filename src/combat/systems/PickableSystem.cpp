/*
 * Moves a touched pickup through waiting, flying and being picked, one step per update.
 * PickableSystem::OnUpdate builds a Pick from the components of one entity and passes its first
 * contact to Execute, whose result becomes the new status value. That value also decides which
 * components stay switched on, and so whether the query finds the pickup in the next update. The
 * start time and the target persist in PickableStatus between updates.
 */
#include "combat/systems/PickableSystem.h"

#include "combat/components/FixedFrame.h"
#include "combat/systems/Destruction.h"
#include "engine/physics/dynamics/Motion.h"
#include "presentation/components/PostMessage.h"

namespace Kestrova {
namespace {

/// The update of one pickup. Its steps answer the state that it is then in.
struct Pick {
  using enum PickableStatus::Value;

  // A set status.time means that a wait has begun. Until it ends the old status stands; afterwards
  // the time is pulled to now and the flight goes on. With a startTime of 0, the first touch falls
  // through and flies in the same update, without the start message.
  PickableStatus::Value Execute(ecs::Entity toucher, double now) const {
    if (engine::IsSet(status.time)) {
      if (status.time > now) return status.value;
      status.time = now;
    } else if (toucher) {
      status.entity = toucher;
      status.time = now + pickable.startTime;
      if (status.time > now) return BeginWait();
    }

    // A new toucher takes over only when the recorded target has no transform left. If there is
    // none either, gravity returns and None ends the flight.
    if (toucher && !world.Has<ecs::LocalTransform>(status.entity)) status.entity = toucher;
    const auto* picker = world.Find<const ecs::LocalTransform>(status.entity);
    if (auto* gravity = world.Find<physics::GravityFactor>(entity)) gravity->value = picker ? 0 : 1;
    return picker ? FlyTo(picker->position) : None;
  }

  PickableStatus::Value BeginWait() const {
    PostMessage(world, entity, {.name = pickable.startMessageName, .value = pickable.startMessageValue});
    return Start;
  }

  PickableStatus::Value FlyTo(glm::vec3 goal) const {
    const glm::vec3 way = goal - world.Get<const ecs::LocalTransform>(entity).position;
    const float reach = pickable.speed * stepLength;
    // Arrival is tested against one step's travel, so the pickup cannot overshoot: at speed 10 and
    // a step of 0.02, anything within 0.2 arrives.
    if (engine::LengthSquared(way) <= reach * reach) return Arrive();
    velocity = {.linear = engine::NormalizeSafe(way) * pickable.speed};
    return Move;
  }

  PickableStatus::Value Arrive() const {
    PostMessage(world, entity, {.name = pickable.messageName, .value = pickable.messageValue});
    if (engine::IsSet(pickable.pickedUpTime)) {
      DestroyAfter(world, commands, entity, pickable.pickedUpTime);
    } else {
      commands.Destroy(entity);
    }
    velocity = {};
    return Picked;
  }

  ecs::World& world;
  const ecs::Commands& commands;
  float stepLength;
  ecs::Entity entity;
  const Pickable& pickable;
  PickableStatus& status;
  physics::Velocity& velocity;
};

}  // namespace

PickableSystem::PickableSystem() { Require<FixedFrame>(); }

void PickableSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  const float stepLength = world.Singleton<const FixedFrame>().deltaTime;
  const ecs::Commands commands = context.DeferredCommands();

  touched_.ParallelForEach([&](ecs::Entity entity, const Pickable& pickable, PickableStatus& status,
                               physics::Velocity& velocity, const ecs::Buffer<SimulationEvent>& contacts) {
    const Pick pick{world, commands, stepLength, entity, pickable, status, velocity};
    status.value = pick.Execute(contacts.empty() ? ecs::Entity() : contacts.front().entity, context.elapsedTime);
    // Switching Pickable off takes a picked entity out of the query, so its message and
    // destruction happen once, even if it lingers for pickedUpTime.
    if (status.value == PickableStatus::Value::Picked) {
      world.Switch<Pickable>(entity, false);
    } else {
      world.Switch<PickableStatus>(entity, status.value != PickableStatus::Value::None);
    }
  });
}

}  // namespace Kestrova
