#include "battle-extensions/systems/DelayTimeSystem.h"

#include "battle-extensions/systems/Aim.h"
#include "character/components/ThirdPersonPlayer.h"
#include "engine/core/Math.h"

namespace Kestrova {
namespace {

/// Turned to face along `direction`, with +Y up; one aimed straight up or down keeps +Z up, so that it still faces
/// the way it flies.
glm::quat AimedAlong(glm::vec3 direction) {
  const glm::vec3 up =
      engine::IsSet(engine::LengthSquared(glm::cross(engine::kUp, direction))) ? engine::kUp : engine::kForward;
  return engine::LookRotationSafe(direction, up);
}

}  // namespace

Mini_DelayTimeSystem::Mini_DelayTimeSystem() { Require<ThirdPersonPlayer>(); }

void Mini_DelayTimeSystem::OnUpdate(ecs::Context& context) {
  const ecs::World& world = context.world;
  const ecs::Entity hero = world.Singleton<const ThirdPersonPlayer>().ControlledCharacter;
  if (!world.Has<ecs::LocalTransform>(hero)) return;
  const float dt = context.deltaTime;

  projectiles_.ForEach([&](Mini_DelayTimeComponent& projectile, ecs::LocalTransform& transform,
                           physics::Velocity& velocity) {
    const glm::vec3 before = velocity.linear;
    if (projectile.isForward) projectile.dir = transform.forward();
    if (projectile.timer + dt >= projectile.time) {
      velocity.linear = projectile.speed * projectile.dir;
    } else {
      if (projectile.isTurnHead) projectile.dir = {};
      if (projectile.dir == glm::vec3()) {
        // Out of reach, it goes on looking and stays unaimed.
        if (const auto point = NearestPointOf(hero, transform.position, projectile.maxDistance, projectile.layerMask)) {
          projectile.dir = engine::NormalizeSafe(*point - transform.position);
          transform.rotation = AimedAlong(projectile.dir);
        }
      }
      velocity.linear = {};
    }
    projectile.timer += dt;
    if (projectile.position == glm::vec3()) projectile.position = before;
  });
}

}  // namespace Kestrova
