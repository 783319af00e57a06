#pragma once

#include "engine/ecs/Transforms.h"
#include "engine/ecs/World.h"

namespace engine::ecs {

/// No chain of links is followed further than this, so that a ring cannot hang a job.
inline constexpr int kLongestChain = 64;

/// The entity itself if it has `T`, else the first that does along the `entity` fields of its links; null for none.
template <class T, class Link = Parent>
Entity NearestWith(const World& world, Entity entity) {
  for (int depth = 0; depth < kLongestChain; ++depth) {
    if (world.Has<T>(entity)) return entity;
    const Link* link = world.Find<Link>(entity);
    if (!link) break;
    entity = link->entity;
  }
  return {};
}

/// The component of that entity, or null.
template <class T, class Link = Parent>
const Stored<T>* FindNearest(const World& world, Entity entity) {
  return world.Find<T>(NearestWith<T, Link>(world, entity));
}

/// Calls `visit(entity, depth)` for an entity and all below it, each after its children.
template <class Visit>
void VisitChildrenFirst(const World& world, Entity entity, const Visit& visit, int depth = 0) {
  if (const Buffer<Child>* children = world.Find<Child>(entity); children && depth < kLongestChain) {
    for (const Child& child : *children) VisitChildrenFirst(world, child.entity, visit, depth + 1);
  }
  visit(entity, depth);
}

}  // namespace engine::ecs
