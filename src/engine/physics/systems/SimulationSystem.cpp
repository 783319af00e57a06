/*
 * Runs one fixed step over the bodies. Components are copied into the collision world and into
 * motions_, forces and contacts change those motions, and the results go back to the transforms
 * and velocities. A body's index ties its entry in the collision world to its motion, so motions_
 * has to be gathered after the bodies are placed and before anything reads it. Velocities are
 * stored before the bodies are placed again, because turning them back into the body's frame needs
 * the rotation from the start of the step.
 */
#include "engine/physics/systems/SimulationSystem.h"

#include <atomic>

#include "engine/core/Jobs.h"
#include "engine/physics/character/CharacterBody.h"
#include "engine/physics/dynamics/Backstop.h"
#include "engine/physics/dynamics/Interpolation.h"

namespace engine::physics {
namespace {

constexpr int kMotionsInBatch = 256;

ecs::LocalTransform InWorld(const ecs::World& world, const ecs::LocalTransform& local, const ecs::Parent* parent) {
  if (!parent) return local;
  const glm::mat4 space = ecs::ComputeLocalToWorld(world, parent->entity);
  // The scale is read from the parent's X axis alone, so it counts as even: a child of scale 3
  // under a parent of scale 2 gets 6.
  return {TransformPoint(space, local.position), RotationOf(space) * local.rotation,
          local.scale * glm::length(space[0])};
}

// The order matters: a character stays one even with a mass, and a mass whose inverse is 0 makes a
// body kinematic.
BodyKind KindOf(const Velocity* velocity, const Mass* mass, const CharacterBody* character) {
  if (!velocity) return BodyKind::Static;
  if (character) return BodyKind::Character;
  return mass && mass->inverse > 0 ? BodyKind::Dynamic : BodyKind::Kinematic;
}

}  // namespace

void SimulationSystem::OnUpdate(ecs::Context& context) {
  const ecs::World& world = context.world;
  const auto* chosen = world.FindSingleton<StepSettings>();
  const StepSettings settings = chosen ? *chosen : StepSettings();

  PlaceBodies(world);
  GatherMotions(world);
  ApplyForces(settings.gravity, context.deltaTime);
  solver_.FindContacts(collisionWorld_, motions_, context.deltaTime);
  solver_.Solve(settings.solverIterations, context.deltaTime);
  solver_.Report(Get<ContactEvents>());
  const bool anyMoved = MoveBodies(context.deltaTime);
  // Comes after the move, so what it changes affects the velocities that are stored but not the
  // distance travelled in this step.
  solver_.Settle();
  StoreVelocities();
  // Queries are to find the bodies where their transforms now are.
  if (anyMoved) PlaceBodies(world);
}

void SimulationSystem::PlaceBodies(const ecs::World& world) {
  const auto place = [&](const ecs::BasicQuery& query, int firstIndex) {
    query.ParallelForEachChunk([&](const ecs::Chunk& chunk) {
      // Each chunk starts at its own offset, so parallel chunks fill separate slots.
      int index = firstIndex + chunk.firstMatchIndex();
      chunk.ForEach([&](ecs::Entity entity, const Collider& collider, const ecs::LocalTransform& local,
                        const ecs::Parent* parent, const Velocity* velocity, const Mass* mass,
                        const CharacterBody* character) {
        const ecs::LocalTransform placed = InWorld(world, local, parent);
        collisionWorld_.Place(index++, entity, collider, placed.pose(), placed.scale,
                              KindOf(velocity, mass, character));
      });
    });
  };
  // Moving bodies come first: with 3 moving and 5 static ones, they take the indices 0 to 2 and 3
  // to 7.
  const int movingCount = moving_.Count();
  collisionWorld_.Rebuild(movingCount + static_.Count(), [&] {
    place(moving_, 0);
    place(static_, movingCount);
  });
}

void SimulationSystem::GatherMotions(const ecs::World& world) {
  motions_.resize(collisionWorld_.bodies().size());
  ParallelFor(motions_.size(), kMotionsInBatch,
              [&](int index) { motions_[index] = Motion::Of(world, collisionWorld_.body(index)); });
}

void SimulationSystem::ApplyForces(glm::vec3 gravity, float deltaTime) {
  massive_.ParallelForEach([&](ecs::Entity entity, const GravityFactor* factor, const Damping* damping) {
    // BodyOf does not check for a missing body. It relies on PlaceBodies having placed everything
    // that this query matches.
    const Body& body = BodyOf(entity);
    if (body.kind != BodyKind::Dynamic) return;
    Motion& motion = motions_[body.index];
    motion.linear += gravity * ((factor ? factor->value : 1) * deltaTime);
    if (!damping) return;
    // Dividing slows without ever reversing: a damping of 100 over 0.02 seconds divides by 3,
    // where multiplying by 1 - 2 would turn the body round.
    motion.linear /= 1 + damping->linear * deltaTime;
    motion.angular /= 1 + damping->angular * deltaTime;
  });
}

bool SimulationSystem::MoveBodies(float deltaTime) {
  std::atomic<bool> anyMoved = false;
  moving_.ParallelForEach(
      [&](ecs::Entity entity, ecs::LocalTransform& local, const ecs::Parent* parent, Interpolation* interpolation) {
        const Body& body = BodyOf(entity);
        const Motion& motion = motions_[body.index];
        const Pose before = local.pose();
        if (motion.linear != glm::vec3() || motion.angular != glm::vec3()) {
          Velocity velocity = motion.ToVelocity(body.pose.rotation);
          if (body.kind == BodyKind::Dynamic) {
            // Shortens the travel of this step only. The motion keeps its full speed for Settle
            // and StoreVelocities.
            velocity.linear *= FreeShareOfTravel(collisionWorld_, body, motion.linear * deltaTime);
          }
          // A linear velocity is in world space, also under a parent.
          if (parent) velocity.linear = local.rotation * glm::conjugate(body.pose.rotation) * velocity.linear;
          // Integrate wants the centre in the body's own space, while the motion holds it in world
          // space.
          const Pose after = Integrate(before, velocity, deltaTime, body.pose.InverseTransformPoint(motion.center));
          local = {after.position, after.rotation, local.scale};
          // Threads only ever set this to true, so their order does not matter.
          anyMoved.store(true, std::memory_order_relaxed);
        }
        // Written for resting bodies too, or they would go on being drawn between the poses of
        // their last move.
        if (interpolation) *interpolation = {before, local.pose()};
      });
  return anyMoved;
}

void SimulationSystem::StoreVelocities() {
  massive_.ParallelForEach([&](ecs::Entity entity, Velocity& velocity) {
    const Body& body = BodyOf(entity);
    // Kinematic bodies and characters keep the velocity that others gave them.
    if (body.kind == BodyKind::Dynamic) velocity = motions_[body.index].ToVelocity(body.pose.rotation);
  });
}

}  // namespace engine::physics
