/*
 * Sets where things face: a looker trails its target, a character takes the camera's rotation for
 * a while, and a bullet's emitter stops turning to its target while the bullet is young. The three
 * systems share no state; each keeps its progress in components, so timers and pairings carry over
 * between updates.
 */
#include "battle-extensions/systems/FacingSystems.h"

#include "battle-extensions/systems/Motion.h"
#include "character/components/LookAt.h"
#include "character/components/MainCamera.h"
#include "character/components/ThirdPersonCharacter.h"

namespace Kestrova {

void Mini_LookAtTargetSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  listed_.clear();
  targets_.ForEach([&](ecs::Entity entity) { listed_.push_back(entity); });

  const auto claim = [&](Mini_LookAtTargetComponent& looker) {
    if (looker.entity) return;
    for (ecs::Entity target : listed_) {
      auto& flag = world.Get<Mini_LookAtTargetFlagComponent>(target);
      if (flag.isHasEntity) continue;
      flag.isHasEntity = true;
      looker.entity = target;
      return;
    }
  };
  const auto follow = [&](Mini_LookAtTargetComponent& looker, ecs::LocalTransform& transform) {
    const auto* target = world.Find<const ecs::LocalTransform>(looker.entity);
    if (!target) return;
    const glm::vec3 now = target->position;
    // Zero means that no position is recorded yet, so the first update only records one. After
    // that the looker stays one update behind: with the target at x = 1 and then x = 2, it is put
    // at 1 and faces +X.
    if (looker.position != glm::vec3()) {
      transform.position = looker.position;
      // Slight moves would turn it at random.
      if (engine::LengthSquared(now - looker.position) > 0.001f) {
        transform.rotation = engine::LookRotationSafe(now - looker.position, engine::kUp);
      }
    }
    looker.position = now;
  };

  // Claiming first lets a looker paired now record its target's position in the same update.
  lookers_.ForEachChunk([&](const ecs::Chunk& chunk) {
    chunk.ForEach([&](Mini_LookAtTargetComponent& looker) { claim(looker); });
    chunk.ForEach(follow);
  });
}

Mini_LookAtCameraSystem::Mini_LookAtCameraSystem() { Require<MainCameraTransform>(); }

void Mini_LookAtCameraSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  const glm::quat heading = world.Singleton<const MainCameraTransform>().rotation();
  facers_.ForEach([&](ecs::Entity entity, Mini_LookAtCamera& facing) {
    // With a time of 0.05 and steps of 0.02, two updates turn the character and the third switches
    // the component off.
    if (facing.timer + context.deltaTime < facing.time) {
      if (auto* lookAt = world.Find<ThirdPersonCharacterLookAt>(CharacterOf(world, entity))) {
        lookAt->direction = heading;
      }
    } else {
      world.Switch<Mini_LookAtCamera>(entity, false);
    }
    facing.timer += context.deltaTime;
  });
}

void Mini_DontLookAtTargetSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  const float dt = context.deltaTime;
  bullets_.ForEach([&](Mini_DontLookAtTargetComponent& bullet, const BulletEntity& fired) {
    const ecs::Entity emitter = fired.parent;
    bullet.timer += dt;
    const bool turns = bullet.timer >= bullet.time;
    // Counted from zero, the timer equals dt only on the bullet's first update, so the switching
    // off and the message happen once.
    if (!turns && bullet.timer > dt) return;
    if (world.Has<LookAtTarget>(emitter)) world.Switch<LookAtTarget>(emitter, turns);
    if (!turns && bullet.isCanPlayAnimation) Post(world, emitter, bullet.startMessageName, bullet.startMessageValue);
  });
}

}  // namespace Kestrova
