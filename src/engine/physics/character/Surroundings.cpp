/*
 * Caches the world leaves near a character so that repeated sweeps and distance checks need not
 * search the world again. Gather must run first: it stores each pair of shapes with the plane
 * between them, relative to the position at that time. The queries turn their position into an
 * offset from there, discard pairs by that plane, and run the exact test on the rest. The cache
 * points into the world's bodies, so it must not be used after the world is rebuilt.
 */
#include "engine/physics/character/Surroundings.h"

#include "engine/physics/collision/LeafQueries.h"

namespace engine::physics {
namespace {

/// The share of the skin that a sweep may graze unnoticed, so that rounding does not snag it on what it slides along.
constexpr float kGraze = 0.1f;
/// The sine of the angle up to which a move counts as running along a surface.
constexpr float kParallel = 1e-3f;

}  // namespace

Separation Surroundings::Neighbour::SeparationAt(glm::vec3 offset) const {
  return offset == glm::vec3() ? separation : Separate(Translated(own, offset), obstacle);
}

Hit Surroundings::Neighbour::ToHit(float fraction, const Separation& contact) const {
  return MakeHit(*body, key, ownKey, fraction, contact);
}

void Surroundings::Gather(const CollisionWorld& world, const Probe& self, const Bounds& positions, float skin,
                          HitFilter accepts) {
  neighbours_.clear();
  covered_ = positions;
  origin_ = self.position();
  skin_ = skin;
  for (ColliderKey ownKey = 0; ownKey < self.leaves().size(); ++ownKey) {
    const Leaf own = self.WorldLeaf(ownKey);
    if (!own.material.isSolid()) continue;
    const Bounds bounds = BoundsOf(own.shape).Expanded(skin);
    // Stretches the leaf's box over every allowed position. A leaf spanning 9.5 to 10.5 with the
    // character at 10, allowed from 8 to 13, searches 7.5 to 13.5 before the skin is added.
    const Bounds region{bounds.min + (positions.min - origin_), bounds.max + (positions.max - origin_)};
    world.SearchLeaves(region, own.filter, [&](const Body& body, ColliderKey key, const Leaf& met) {
      if (body.entity == self.ignored()) return;
      const Separation separation = Separate(own.shape, met.shape);
      // A leaf rejected here stays unknown to later queries until the next gathering, whatever
      // their own filter accepts.
      if (!accepts(MakeHit(body, key, ownKey, separation.distance, separation))) return;
      neighbours_.push_back({own.shape, met.shape, separation, &body, key, ownKey});
    });
  }
}

std::optional<Hit> Surroundings::Sweep(glm::vec3 from, glm::vec3 displacement, HitFilter accepts) const {
  const glm::vec3 start = from - origin_;
  const float leastApproach = kParallel * glm::length(displacement);
  std::optional<Hit> first;
  for (const Neighbour& neighbour : neighbours_) {
    // The distance to a fixed plane changes linearly along the move, so its least value lies at
    // one of the two ends.
    const float nearest = std::min(neighbour.LeastDistance(start), neighbour.LeastDistance(start + displacement));
    if (nearest > skin_ * (1 - kGraze)) continue;

    const auto impact = physics::Sweep(Translated(neighbour.own, start), displacement, neighbour.obstacle, skin_,
                                       neighbour.SeparationAt(start));
    // The normal points from the obstacle to the character, so a negative dot product means
    // approach. A move of 2 units must close more than 0.002 to count.
    if (!impact || -glm::dot(displacement, impact->contact.normal) <= leastApproach) continue;
    if (first && first->fraction <= impact->fraction) continue;
    if (const Hit hit = neighbour.ToHit(impact->fraction, impact->contact); accepts(hit)) first = hit;
    if (first && first->fraction == 0) break;
  }
  return first;
}

void Surroundings::ForEachWithin(float gap, glm::vec3 position, FunctionRef<void(const Hit&)> visit) const {
  const glm::vec3 offset = position - origin_;
  for (const Neighbour& neighbour : neighbours_) {
    // The plane's distance never exceeds the true one, so this skips the costly separation without
    // losing a leaf.
    if (neighbour.LeastDistance(offset) >= gap) continue;
    const Separation separation = neighbour.SeparationAt(offset);
    if (separation.distance < gap) visit(neighbour.ToHit(separation.distance, separation));
  }
}

}  // namespace engine::physics
