#pragma once

#include <memory_resource>

#include "engine/physics/collision/CollisionWorld.h"
#include "engine/physics/collision/Separation.h"

namespace engine::physics {

/// The leaves around one character, gathered once and then asked many times during its update.
///
/// Each is remembered with the plane that separated it from the character. Both are convex, so that plane bounds their
/// distance wherever the character goes, and one dot product rules out most leaves for most sweeps.
class Surroundings {
 public:
  Surroundings() { neighbours_.reserve(kUsualNeighbours); }

  /// Whether what was gathered holds for a character at this position.
  bool Covers(glm::vec3 position) const { return covered_.Contains(position); }
  /// Gathers what the solid leaves of `self` could touch if it stood anywhere in `positions`.
  void Gather(const CollisionWorld& world, const Probe& self, const Bounds& positions, float skin, HitFilter accepts);

  /// The first accepted leaf to come within the skin. Leaves that the character is not moving toward never count.
  std::optional<Hit> Sweep(glm::vec3 from, glm::vec3 displacement, HitFilter accepts) const;
  /// Visits the leaves nearer than `gap`, which is at most the skin. A hit's fraction is the distance.
  void ForEachWithin(float gap, glm::vec3 position, FunctionRef<void(const Hit&)> visit) const;

 private:
  /// A leaf of the character and one of the world, as they stood at `origin_`.
  struct Neighbour {
    Shape own;
    Shape obstacle;
    Separation separation;
    const Body* body;
    ColliderKey key;
    ColliderKey ownKey;

    float LeastDistance(glm::vec3 offset) const { return separation.distance + glm::dot(separation.normal, offset); }
    Separation SeparationAt(glm::vec3 offset) const;
    Hit ToHit(float fraction, const Separation& contact) const;
  };

  /// This many need no heap.
  static constexpr int kUsualNeighbours = 96;

  alignas(Neighbour) std::byte storage_[kUsualNeighbours * sizeof(Neighbour)];
  std::pmr::monotonic_buffer_resource memory_{storage_, sizeof(storage_)};
  std::pmr::vector<Neighbour> neighbours_{&memory_};
  Bounds covered_ = Bounds::Empty();
  glm::vec3 origin_;
  float skin_ = 0;
};

}  // namespace engine::physics
