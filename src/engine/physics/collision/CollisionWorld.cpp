/*
 * Holds the bodies of one physics step and routes queries to their leaves. Rebuild sizes the
 * arrays, has Place fill each slot, then builds the grid and the entity index from them. A search
 * goes from the grid to a body and on to its leaves, except that a lone leaf is taken from its
 * stored world-space copy.
 */
#include "engine/physics/collision/CollisionWorld.h"

#include "engine/physics/collision/LeafQueries.h"

namespace engine::physics {
namespace {

class FirstAcceptedCollector final : public HitCollector {
 public:
  explicit FirstAcceptedCollector(HitFilter accepts) : HitCollector(1), accepts_(accepts) {}

  bool AddHit(const Hit& hit) override {
    if (!accepts_(hit)) return false;
    first = hit;
    // Hits are not compared here, so `first` is the nearest only as long as the cast offers
    // nothing beyond this lowered limit.
    maxFraction = hit.fraction;
    return true;
  }

  std::optional<Hit> first;

 private:
  HitFilter accepts_;
};

}  // namespace

const Body* CollisionWorld::FindBody(ecs::Entity entity) const {
  if (entity.index >= std::ssize(bodyByEntityIndex_)) return nullptr;
  const std::size_t index = bodyByEntityIndex_[entity.index];
  // The index may be left over from an earlier step, or be the 0 that growing the table filled in.
  // Comparing the whole entity rejects both.
  return index < bodies_.size() && bodies_[index].entity == entity ? &bodies_[index] : nullptr;
}

bool CollisionWorld::Cast(const Probe& probe, glm::vec3 displacement, HitCollector& collector) const {
  return CastAgainst(*this, probe, displacement, collector);
}

std::optional<Hit> CollisionWorld::FirstHit(const Probe& probe, glm::vec3 displacement, HitFilter accepts) const {
  FirstAcceptedCollector collector(accepts);
  Cast(probe, displacement, collector);
  return collector.first;
}

bool CollisionWorld::Distance(const Probe& probe, HitCollector& collector) const {
  return DistanceTo(*this, probe, collector);
}

void CollisionWorld::SearchLeaves(const Bounds& region, const Filter& filter, Body::LeafVisitor visit) const {
  // The grid compares layers one way only, and Meets decides afterwards. A positive group
  // overrides layers, so it has to ask for all of them.
  grid_.Search(region, filter.group > 0 ? kAllLayers : filter.collidesWith, [&](int index) {
    const Body& body = bodies_[index];
    if (body.collider.leaves().size() != 1) return body.SearchLeaves(region, filter, visit);
    if (loneLeaves_[index].filter.Meets(filter)) visit(body, 0, loneLeaves_[index]);
  });
}

void CollisionWorld::Rebuild(int bodyCount, FunctionRef<void()> placeAll) {
  bodies_.resize(bodyCount);
  entityIndices_.resize(bodyCount);
  loneLeaves_.resize(bodyCount);
  items_.resize(bodyCount);
  // The arrays have their final size by now and Place writes only to its own index, so calls for
  // different indices do not disturb each other. The grid needs every item, so it comes after.
  placeAll();
  grid_.Build(items_);
  for (int index = 0; index < bodyCount; ++index) {
    const int entityIndex = entityIndices_[index];
    // This table may grow, so it is filled here by one thread and not in Place.
    if (entityIndex >= std::ssize(bodyByEntityIndex_)) bodyByEntityIndex_.resize(entityIndex + 1);
    bodyByEntityIndex_[entityIndex] = index;
  }
}

void CollisionWorld::Place(int index, ecs::Entity entity, const Collider& collider, const Pose& pose, float scale,
                           BodyKind kind) {
  // Field by field: the slot mostly holds this collider already, and then its shared count is left alone.
  Body& body = bodies_[index];
  body.entity = entity;
  body.collider = collider;
  body.pose = pose;
  body.scale = scale;
  body.index = index;
  body.kind = kind;
  entityIndices_[index] = entity.index;

  const bool hasLoneLeaf = collider.leaves().size() == 1;
  if (hasLoneLeaf) loneLeaves_[index] = body.WorldLeaf(0);
  Bounds bounds = hasLoneLeaf ? BoundsOf(loneLeaves_[index].shape) : body.WorldBounds();
  // An infinite box would also make its tier's reach infinite, and every search would then scan
  // that whole tier.
  if (!IsFinite(bounds.size())) {
    // A body that is nowhere keeps its index but touches nothing.
    body.collider = {};
    body.pose = {};
    bounds = {};
  }
  // An emptied collider belongs to no layer, so no search matches its item.
  items_[index] = {bounds, body.collider.filter().belongsTo, index};
}

}  // namespace engine::physics
