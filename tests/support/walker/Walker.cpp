/*
 * Moves capsule characters with the physics module's character controller, as simply as a test can
 * drive them. RegisterWalkers installs physics and adds a system to the character phase; on each
 * update that system builds a controller for every walker entity and takes it through Walk. The
 * controller lives for that one call, while a test steers through the wish kept in the entity's
 * Walker component.
 */
#include "tests/support/walker/Walker.h"

#include "engine/ecs/Schedule.h"
#include "engine/physics/Register.h"
#include "engine/physics/character/CharacterController.h"
#include "engine/physics/character/Steering.h"
#include "engine/physics/dynamics/Interpolation.h"
#include "engine/physics/dynamics/Motion.h"

namespace test {
namespace {

constexpr glm::vec3 kGravity{0, -20, 0};
constexpr float kSharpness = 15;

void Walk(physics::CharacterController& character, glm::vec3 wish, float deltaTime) {
  character.Initialize(deltaTime);
  character.MoveWithParent();
  character.DetectGround();
  // The wish counts only on the ground. In the air gravity alone changes the velocity here: a step
  // of 0.02 seconds adds 0.4 downwards.
  if (character.body().isGrounded) {
    physics::MoveOnGround(character.body(), wish, kSharpness, deltaTime);
  } else {
    character.body().relativeVelocity += kGravity * deltaTime;
  }
  character.PreventGroundingBeforeSlopeChange(0.05f, 0.05f, 0.25f);
  character.PushGround(kGravity);
  character.Move();
  character.UpdateParent();
  character.UpdateStatefulHits();
}

class WalkerSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override {
    walkers_.ParallelForEach([&](ecs::Entity entity, const Walker& walker) {
      physics::CharacterController character(context.world, entity, walker.settings);
      Walk(character, walker.wish, context.deltaTime);
    });
  }

 private:
  ecs::Query<physics::Characters, Walker> walkers_;
};

/// Shared by all walkers, as a template's is by its instances.
struct WalkerShape {
  // The segment ends one radius short of the capsule at both ends, at heights 0.4 and 1.4, so the
  // round caps reach from 0, the feet, up to 1.8.
  physics::Collider collider{physics::Leaf{physics::Capsule{
      engine::kUp * Walker::kRadius, engine::kUp*(Walker::kHeight - Walker::kRadius), Walker::kRadius}}};
};

}  // namespace

void RegisterWalkers(engine::Engine& engine) {
  engine.Install(engine::RegisterPhysics);
  engine::Get<ecs::Schedule>().Add<WalkerSystem, ecs::CharacterPhysicsPhase>();
}

ecs::Entity CreateWalker(ecs::World& world, glm::vec3 position) {
  using namespace physics;
  return world.Create(ecs::LocalTransform{position}, ecs::LocalToWorld(), engine::Global<WalkerShape>().collider,
                      Velocity(), Interpolation(), CharacterBody(), CharacterProperties(), ecs::Buffer<CharacterHit>(),
                      ecs::Buffer<StatefulHit>(), ecs::Buffer<DeferredImpulse>(), Walker());
}

ecs::Entity CreateStaticBox(ecs::World& world, glm::vec3 center, glm::vec3 size, glm::quat rotation) {
  // The box takes half extents: a size of 4 becomes 2 each way from the centre.
  return world.Create(ecs::LocalTransform{center, rotation},
                      physics::Collider(physics::Leaf{physics::Box{{}, size / 2.0f}}));
}

}  // namespace test
