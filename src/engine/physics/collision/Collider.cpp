/*
 * Builds the immutable geometry behind a collider and answers questions about it. The constructor
 * gathers the leaves' bounds, filters and search grid once, and copies of the collider then share
 * the result. A collider without leaves has no geometry and reads from one shared empty instance.
 */
#include "engine/physics/collision/Collider.h"

#include "engine/core/Type.h"
#include "engine/physics/collision/BoundsGrid.h"

namespace engine::physics {

void Filter::Describe(Type<Filter>& type) {
  type.Field("belongsTo", &Filter::belongsTo)
      .Field("collidesWith", &Filter::collidesWith)
      .Field("group", &Filter::group);
}

struct Collider::Geometry {
  std::vector<Leaf> leaves;
  Bounds bounds;
  // Starts without layers, since the constructor only adds bits.
  Filter filter{.belongsTo = 0, .collidesWith = 0};
  bool hasTriggers = false;
  BoundsGrid grid;
};

Collider::Collider(std::vector<Leaf> leaves) {
  if (leaves.empty()) return;
  auto geometry = std::make_shared<Geometry>(Geometry{.bounds = Bounds::Empty()});
  std::vector<BoundsGrid::Item> items;
  for (const Leaf& leaf : leaves) {
    // The id is the size before the insertion, which makes it the leaf's index and thus its key.
    items.push_back({BoundsOf(leaf.shape), kAllLayers, static_cast<int>(items.size())});
    geometry->bounds.Encapsulate(items.back().bounds);
    // A positive group meets its own whatever the layers say, so the combined filter must claim
    // every layer or a search by layers would miss that leaf.
    geometry->filter.belongsTo.bits |= leaf.filter.group > 0 ? kAllLayers : leaf.filter.belongsTo;
    geometry->filter.collidesWith.bits |= leaf.filter.group > 0 ? kAllLayers : leaf.filter.collidesWith;
    geometry->hasTriggers |= leaf.material.response == Response::Trigger;
  }
  geometry->grid.Build(items);
  geometry->leaves = std::move(leaves);
  // The span must be taken after the move, so that it views the storage that the shared geometry
  // keeps alive.
  leaves_ = geometry->leaves;
  geometry_ = std::move(geometry);
}

const Collider::Geometry& Collider::geometry() const {
  static const Geometry kNothing;
  return geometry_ ? *geometry_ : kNothing;
}

const Bounds& Collider::bounds() const { return geometry().bounds; }
const Filter& Collider::filter() const { return geometry().filter; }
bool Collider::hasTriggers() const { return geometry().hasTriggers; }

const Filter& Collider::FilterOf(ColliderKey key) const {
  return key < leaves().size() ? leaves()[key].filter : filter();
}

void Collider::SearchLeaves(const Bounds& region, FunctionRef<void(ColliderKey)> visit) const {
  geometry().grid.Search(region, kAllLayers, visit);
}

}  // namespace engine::physics
