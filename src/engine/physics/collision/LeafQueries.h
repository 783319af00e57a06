/*
 * Asks with each leaf of a probe in turn: a rough search by bounds picks the candidates, an exact
 * test measures them, and the collector gets those below its limit. Casts and distance queries
 * differ only in the bounds they search and in the test. The collector's maxFraction is shared by
 * all leaves of the probe, so a hit on one can narrow what the next may find.
 */
#pragma once

#include "engine/physics/collision/Body.h"
#include "engine/physics/collision/Separation.h"

// The queries, written once for everything that has SearchLeaves: a body, or a whole world.
namespace engine::physics {

inline Hit MakeHit(const Body& body, ColliderKey key, ColliderKey probeKey, float fraction, const Separation& contact) {
  const Material& material = body.collider.leaves()[key].material;
  return {fraction, body.index, body.entity, key, probeKey, material, contact.position, contact.normal};
}

/// Offers the collector what `test(shape, obstacle)` finds for each leaf of the probe and those in its `reach(bounds)`.
bool QueryLeaves(const auto& target, const Probe& probe, HitCollector& collector, const auto& reach, const auto& test) {
  bool isAccepted = false;
  for (ColliderKey probeKey = 0; probeKey < probe.leaves().size(); ++probeKey) {
    const Leaf leaf = probe.WorldLeaf(probeKey);
    const Bounds bounds = BoundsOf(leaf.shape);
    if (!IsFinite(bounds.size())) continue;
    target.SearchLeaves(reach(bounds), leaf.filter, [&](const Body& body, ColliderKey key, const Leaf& met) {
      if (probe.ignored() && body.entity == probe.ignored()) return;
      const std::optional<Impact> impact = test(leaf.shape, met.shape);
      // Written as a negation so that a NaN fraction is dropped too. Once a hit at 0.4 has lowered
      // the limit to 0.4, another at exactly 0.4 is refused, which keeps the first of equals.
      if (!impact || !(impact->fraction < collector.maxFraction)) return;
      isAccepted |= collector.AddHit(MakeHit(body, key, probeKey, impact->fraction, impact->contact));
    });
  }
  return isAccepted;
}

bool CastAgainst(const auto& target, const Probe& probe, glm::vec3 displacement, HitCollector& collector) {
  if (!IsFinite(displacement)) return false;
  return QueryLeaves(
      target, probe, collector, [&](const Bounds& bounds) { return Swept(bounds, displacement); },
      [&](const Shape& shape, const Shape& obstacle) { return Sweep(shape, displacement, obstacle); });
}

bool DistanceTo(const auto& target, const Probe& probe, HitCollector& collector) {
  // The limit is read anew for each leaf of the probe. An overlap can make it negative, and
  // growing the bounds by -0.1 would shrink them and miss deeper overlaps, hence the floor of
  // zero.
  return QueryLeaves(
      target, probe, collector,
      [&](const Bounds& bounds) { return bounds.Expanded(std::max(collector.maxFraction, 0.0f)); },
      [](const Shape& shape, const Shape& obstacle) {
        const Separation separation = Separate(shape, obstacle);
        return Impact{separation.distance, separation};
      });
}

}  // namespace engine::physics
