#pragma once

#include "engine/physics/collision/CollisionWorld.h"
#include "engine/physics/dynamics/Contact.h"
#include "engine/physics/dynamics/ContactEvents.h"

namespace engine::physics {

/// Finds what touches in a collision world, and changes the motions of its bodies to suit.
///
/// Only triggers and dynamic bodies look for partners, so a crowd of characters costs nothing here.
class Solver {
 public:
  /// Searches in parallel. `motions` holds one for each body, and must stay in place until the step is over.
  void FindContacts(const CollisionWorld& world, std::span<Motion> motions, float deltaTime);
  /// Leaves the motions that the bodies travel with.
  void Solve(int iterations, float deltaTime);
  void Report(ContactEvents& events) const;
  /// Leaves the motions that the bodies keep.
  void Settle();

 private:
  struct Collision {
    Contact contact;
    ContactEvent event;
    bool wantsEvent = false;
    bool isTouching = false;
  };

  /// What a run of bodies found. Runs are of fixed length, so no result depends on the number of workers.
  struct Batch {
    std::vector<ContactEvent> triggers;
    std::vector<Collision> collisions;

    void FindTriggers(const CollisionWorld& world, const Body& body);
    void FindCollisions(const CollisionWorld& world, const Body& body, std::span<Motion> motions, float deltaTime);
  };

  std::vector<Batch> batches_;
};

}  // namespace engine::physics
