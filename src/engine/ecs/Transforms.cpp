/*
 * Turns local transforms and parent links into world matrices. One system rebuilds the child
 * buffers from the links, and the other computes the moved roots and then walks those buffers
 * downwards, multiplying by each parent's matrix. ComputeLocalToWorld climbs the links instead and
 * needs neither the buffers nor stored matrices.
 */
#include "engine/ecs/Transforms.h"

#include "engine/ecs/Hierarchy.h"
#include "engine/ecs/Scratch.h"
#include "engine/ecs/TransformSystems.h"

namespace engine::ecs {
namespace {

glm::mat4 LocalToParent(const LocalTransform& local, const PostTransformMatrix* post) {
  return post ? local.ToMatrix() * post->value : local.ToMatrix();
}

glm::mat4 LocalToParent(const World& world, Entity entity) {
  const auto* local = world.Find<LocalTransform>(entity);
  return local ? LocalToParent(*local, world.Find<PostTransformMatrix>(entity)) : glm::mat4(1);
}

void Orphan(World& world, Entity entity) {
  // Removing the link moves the entity to another row, so the pointers below are looked up only
  // afterwards.
  world.Remove<Parent>(entity);
  const auto* placed = world.Find<const LocalToWorld>(entity);
  auto* local = world.Find<LocalTransform>(entity);
  if (placed && local) *local = {placed->position(), placed->rotation(), local->scale};
}

void UpdateDescendants(World& world, const Buffer<Child>& children, const glm::mat4& parentToWorld) {
  for (const auto& [child] : children) {
    const auto* current = world.Find<const LocalToWorld>(child);
    // Without a world matrix there is nothing to pass on, so the branch ends here.
    if (!current) continue;
    // A claimed matrix is left as another component's system set it, but the descendants still
    // build on it.
    if (!world.IsClaimed<LocalToWorld>(child)) {
      // An unchanged matrix is not written, so that still scenery passes no change filter.
      const glm::mat4 matrix = parentToWorld * LocalToParent(world, child);
      if (matrix != current->value) world.Get<LocalToWorld>(child).value = matrix;
    }
    // The pointer leads to the stored matrix, so this passes on the value just written above.
    if (const auto* next = world.Find<const Child>(child)) UpdateDescendants(world, *next, current->value);
  }
}

}  // namespace

glm::mat4 ComputeLocalToWorld(const World& world, Entity entity) {
  glm::mat4 matrix = LocalToParent(world, entity);
  const auto* parent = world.Find<Parent>(entity);
  // The limit on depth also ends the climb when the links form a ring.
  for (int depth = 0; parent && depth < kLongestChain; ++depth) {
    matrix = LocalToParent(world, parent->entity) * matrix;
    parent = world.Find<Parent>(parent->entity);
  }
  return matrix;
}

void ParentSystem::OnUpdate(Context& context) {
  World& world = context.world;
  ScratchVector<std::pair<Entity, Entity>> links;
  parents_.ForEach([](Buffer<Child>& children) { children.clear(); });
  // The links are gathered first because adding a Child buffer changes the structure, which is not
  // allowed inside the loop.
  children_.ForEach([&](Entity child, const Parent& parent) { links.emplace_back(child, parent.entity); });
  for (const auto& [child, parent] : links) {
    if (auto* children = world.Add<Child>(parent)) {
      children->push_back({child});
    } else {
      Orphan(world, child);
    }
  }
}

void WorldMatrixSystem::OnUpdate(Context& context) {
  // The roots go first, since the second loop multiplies their matrices into the descendants.
  movedRoots_.ParallelForEach([](LocalToWorld& matrix, const LocalTransform& local, const PostTransformMatrix* post) {
    matrix.value = LocalToParent(local, post);
  });
  // An entity has one parent and so belongs to one hierarchy, which keeps the jobs from writing
  // the same matrix. Links that form a ring have no root and are not entered.
  hierarchies_.ParallelForEach([&](const LocalToWorld& matrix, const Buffer<Child>& children) {
    UpdateDescendants(context.world, children, matrix.value);
  });
}

}  // namespace engine::ecs
