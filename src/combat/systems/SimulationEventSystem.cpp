/*
 * Rebuilds the contact buffers in three passes whose order matters. Buffers that were switched on
 * are emptied first, then colliders in the unreported query look for their own contacts, and last
 * the trigger and collision events are appended. CollectStatic chooses between a distance query at
 * the present pose and a sweep from the position kept in SimulationCollision. An entity's
 * SimulationEvent is switched on when a contact is found, which lets other systems query for
 * touched entities.
 */
#include "combat/systems/SimulationEventSystem.h"

#include "engine/core/Engine.h"
#include "engine/ecs/Transforms.h"
#include "engine/ecs/World.h"
#include "engine/physics/collision/CollisionWorld.h"
#include "engine/physics/dynamics/ContactEvents.h"

namespace Kestrova {
namespace {

using Contacts = ecs::Buffer<SimulationEvent>;

/// Lists every hit as a contact, and remembers the nearest.
class Collector final : public physics::HitCollector {
 public:
  Collector(float maxFraction, Contacts& contacts) : HitCollector(maxFraction), contacts_(contacts) {}

  bool AddHit(const physics::Hit& hit) override {
    // A null entity means that nothing was hit yet, so the first hit is taken whatever its
    // fraction.
    if (!closestHit.entity || hit.fraction < closestHit.fraction) closestHit = hit;
    return SimulationEvent::AppendOrReplace(contacts_, {hit.entity, hit.colliderKey});
  }

  physics::Hit closestHit;

 private:
  Contacts& contacts_;
};

/// Asks the collision world what one collider touches. Its steps answer whether they found a new contact.
struct CollectStatic {
  // A collider with a SimulationCollision that finds no new contact has that component switched
  // on, so its next update sweeps from the stored position instead of testing only where it
  // stands.
  void Execute(ecs::Entity entity, Contacts& contacts, SimulationCollision* collision) const {
    const physics::Body* body = collisionWorld.FindBody(entity);
    if (body && Collect(*body, contacts, collision)) {
      world.Switch<SimulationEvent>(entity, true);
    } else if (collision) {
      world.Switch<SimulationCollision>(entity, true);
    }
  }

  bool Collect(const physics::Body& body, Contacts& contacts, SimulationCollision* collision) const {
    const engine::Pose pose = ecs::LocalToWorld{ecs::ComputeLocalToWorld(world, body.entity)}.pose();
    if (world.IsOn<SimulationCollision>(body.entity)) return Sweep(body, pose, contacts, *collision);

    if (collision && !collision->closestHit.entity) *collision = {.position = pose.position};
    Collector collector(physics::CollisionWorld::kCollisionTolerance, contacts);
    // The body must ignore itself, as its own collider would lie within any tolerance.
    return collisionWorld.Distance(physics::Probe(body.collider, pose).Ignoring(body.entity), collector);
  }

  bool Sweep(const physics::Body& body, const engine::Pose& to, Contacts& contacts,
             SimulationCollision& collision) const {
    // The probe starts at the last position but already has the new rotation, so only the movement
    // is swept. Moving from x = 0 to x = 3, a point that meets a wall at 1.5 reports a fraction of
    // 0.5.
    const physics::Probe probe(body.collider, {collision.position, to.rotation});
    Collector collector(1, contacts);
    const bool hasHit = collisionWorld.Cast(probe.Ignoring(body.entity), to.position - collision.position, collector);
    // While the same entity stays nearest, the details of its first hit are kept. A miss has a
    // null entity and so clears them.
    if (collector.closestHit.entity != collision.closestHit.entity) collision.closestHit = collector.closestHit;
    // This must follow the cast, which needs the old position as its start.
    collision.position = to.position;
    return hasHit;
  }

  ecs::World& world;
  const physics::CollisionWorld& collisionWorld;
};

// An entity without a contact buffer is passed over, so either side of an event may lack one.
void Report(ecs::World& world, ecs::Entity entity, const SimulationEvent& contact) {
  Contacts* contacts = world.Find<SimulationEvent>(entity);
  if (!contacts) return;
  SimulationEvent::Append(*contacts, contact);
  world.Switch<SimulationEvent>(entity, true);
}

void CollectEvents(ecs::World& world, std::span<const physics::ContactEvent> events) {
  for (const physics::ContactEvent& event : events) {
    Report(world, event.entityA, {event.entityB, event.keyB});
    Report(world, event.entityB, {event.entityA, event.keyA});
  }
}

}  // namespace

void SimulationEventSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  touched_.ParallelForEach([&](ecs::Entity entity, Contacts& contacts) {
    contacts.clear();
    world.Switch<SimulationEvent>(entity, false);
  });

  const CollectStatic collect{world, engine::Get<physics::CollisionWorld>()};
  unreported_.ParallelForEach([&](ecs::Entity entity, Contacts& contacts, SimulationCollision* collision) {
    collect.Execute(entity, contacts, collision);
  });

  const auto& events = engine::Get<physics::ContactEvents>();
  // Events are handled one after another, since several of them can name the same entity and
  // append to its buffer.
  CollectEvents(world, events.triggers);
  CollectEvents(world, events.collisions);
}

}  // namespace Kestrova
