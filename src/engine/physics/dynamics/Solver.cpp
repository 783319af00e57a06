/*
 * Finds the contacts and trigger overlaps of a step, then works on the motions of the bodies
 * through those contacts. FindContacts fills the batches in parallel, and the later calls walk the
 * same batches on one thread. Solve comes before Report, which asks the contacts whether they were
 * pressed, and Settle follows once the bodies have moved. The batches last until the next search
 * clears them.
 */
#include "engine/physics/dynamics/Solver.h"

#include <ranges>

#include "engine/core/Jobs.h"

namespace engine::physics {
namespace {

constexpr int kBodiesInBatch = 64;

/// Of two dynamic bodies the faster one reports their contact, because its search reaches further.
bool Leads(const Body& body, const Body& other, std::span<const Motion> motions) {
  // Other kinds of body do not search for collisions, so the dynamic one has to report the pair.
  if (other.kind != BodyKind::Dynamic) return true;
  // The index settles equal speeds: of bodies 2 and 5 at the same speed, 5 leads. A body does not
  // lead itself, which also keeps it from colliding with its own leaves.
  const auto rank = [&](int index) { return std::pair(LengthSquared(motions[index].linear), index); };
  return rank(body.index) > rank(other.index);
}

}  // namespace

void Solver::FindContacts(const CollisionWorld& world, std::span<Motion> motions, float deltaTime) {
  const std::span<const Body> bodies = world.bodies();
  // Rounds up, so 130 bodies make three batches of 64, 64 and 2. Each job writes to its own batch
  // alone, so the search needs no lock.
  batches_.resize((bodies.size() + kBodiesInBatch - 1) / kBodiesInBatch);
  ParallelFor(batches_.size(), 1, [&](int index) {
    Batch& batch = batches_[index];
    batch.triggers.clear();
    batch.collisions.clear();
    for (const Body& body : bodies.subspan(index * kBodiesInBatch) | std::views::take(kBodiesInBatch)) {
      if (body.collider.hasTriggers()) batch.FindTriggers(world, body);
      if (body.kind == BodyKind::Dynamic) batch.FindCollisions(world, body, motions, deltaTime);
    }
  });
}

void Solver::Batch::FindTriggers(const CollisionWorld& world, const Body& body) {
  for (ColliderKey key = 0; key < body.collider.leaves().size(); ++key) {
    const Leaf leaf = body.WorldLeaf(key);
    if (leaf.material.response != Response::Trigger) continue;
    world.SearchLeaves(
        BoundsOf(leaf.shape), leaf.filter, [&](const Body& other, ColliderKey otherKey, const Leaf& met) {
          if (met.material.response == Response::None || (body.isStatic() && other.isStatic())) return;
          // Two triggers find each other, so the one with the lower index reports the pair.
          const bool reportsItself = met.material.response == Response::Trigger && other.index < body.index;
          if (other.index == body.index || reportsItself) return;
          if (Separate(leaf.shape, met.shape).distance <= 0)
            triggers.push_back({body.entity, key, other.entity, otherKey});
        });
  }
}

void Solver::Batch::FindCollisions(const CollisionWorld& world, const Body& body, std::span<Motion> motions,
                                   float deltaTime) {
  Motion& motion = motions[body.index];
  const glm::vec3 travel = motion.linear * deltaTime;
  // About how far turning carries a corner: 2 radians a second for 0.02 seconds at a half diagonal
  // of 1 gives 0.04.
  const float turn = glm::length(motion.angular) * deltaTime * glm::length(body.collider.bounds().extents());
  const float nearby = CollisionWorld::kCollisionTolerance + turn;

  for (ColliderKey key = 0; key < body.collider.leaves().size(); ++key) {
    const Leaf leaf = body.WorldLeaf(key);
    if (!leaf.material.isSolid()) continue;
    // The sweep covers this body's own path. The extra length of travel covers a slower dynamic
    // partner that comes to meet it, since that one goes no further in the step.
    const Bounds region = Swept(BoundsOf(leaf.shape), travel).Expanded(nearby + glm::length(travel));
    world.SearchLeaves(region, leaf.filter, [&](const Body& other, ColliderKey otherKey, const Leaf& met) {
      if (!met.material.isSolid() || !Leads(body, other, motions)) return;
      // Only what lies on the body's path may slow it, or it would glance off things that it passes.
      const glm::vec3 approach = travel - motions[other.index].linear * deltaTime;
      const Separation separation = Separate(leaf.shape, met.shape);
      if (!Sweep(leaf.shape, approach, met.shape, nearby, separation)) return;

      // Contacts that are merely near are kept too, as the bodies may meet within the step. Report
      // later tells them from those that touched at the start or were pressed.
      collisions.push_back({
          .contact = Contact(motion, leaf, motions[other.index], met, separation, nearby + glm::length(approach)),
          .event = {body.entity, key, other.entity, otherKey},
          .wantsEvent = leaf.material.response == Response::CollideWithEvents ||
                        met.material.response == Response::CollideWithEvents,
          .isTouching = separation.distance < CollisionWorld::kCollisionTolerance,
      });
    });
  }
}

void Solver::Solve(int iterations, float deltaTime) {
  // Contacts may share a body, also across batches, so solving one can upset another. Repeated
  // passes even this out, and the fixed order keeps the result repeatable.
  for (int iteration = 0; iteration < iterations; ++iteration) {
    for (Batch& batch : batches_) {
      for (Collision& collision : batch.collisions) collision.contact.Solve(deltaTime);
    }
  }
}

void Solver::Report(ContactEvents& events) const {
  // The lists hold the events of one step, so those of the last step go first, even if nothing
  // touches now.
  events.triggers.clear();
  events.collisions.clear();
  for (const Batch& batch : batches_) {
    events.triggers.insert(events.triggers.end(), batch.triggers.begin(), batch.triggers.end());
    for (const auto& [contact, event, wantsEvent, isTouching] : batch.collisions) {
      if (wantsEvent && (isTouching || contact.isPressed())) events.collisions.push_back(event);
    }
  }
}

void Solver::Settle() {
  for (Batch& batch : batches_) {
    for (Collision& collision : batch.collisions) collision.contact.Settle();
  }
}

}  // namespace engine::physics
