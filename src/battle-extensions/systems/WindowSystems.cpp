/*
 * Runs three small rules tied to a character or the hero: timed invincibility, a dash aimed once
 * at the hero, and removal of entities by whether the hero is grounded. The last two look the hero
 * up through the player singleton and do nothing in a frame where it lacks the component they
 * read.
 */
#include "battle-extensions/systems/WindowSystems.h"

#include <limits>

#include "battle-extensions/systems/Motion.h"
#include "character/components/ThirdPersonPlayer.h"
#include "combat/components/EffectTarget.h"

namespace Kestrova {

void Mini_InvincibleSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  grants_.ForEach([&](ecs::Entity entity, Mini_InvincibleComponent& grant) {
    using enum Mini_InvincibleComponent::Type;
    const ecs::Entity character = CharacterOf(world, entity);
    // The timer stands still while the character cannot take effects, so that time does not count
    // towards the delay.
    if (!world.Has<EffectTarget>(character)) return;
    grant.timer += context.deltaTime;
    // `Begin` marks a one-time grant as already given and blocks it from then on; a cyclic grant
    // is set to `Over` instead and so passes again.
    if (grant.intervalTime > grant.timer || grant.status == Begin) return;
    EffectTarget::MakeInvincible(world, character, grant.duration);
    grant.status = grant.isCycle ? Over : Begin;
    // Restarts from zero without carrying the surplus: with an interval of 1, a timer that got to
    // 1.2 still waits a full second more.
    if (grant.isCycle) grant.timer = 0;
  });
}

MiniDashSystem::MiniDashSystem() { Require<ThirdPersonPlayer>(); }

void MiniDashSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  const auto* hero =
      world.Find<const ecs::LocalTransform>(world.Singleton<const ThirdPersonPlayer>().ControlledCharacter);
  if (!hero) return;
  const glm::vec3 goal = hero->position;
  dashes_.ParallelForEach([&](ecs::Entity entity, MiniDashComponent& dash, ThirdPersonCharacterControl& control,
                              const ecs::LocalTransform& transform) {
    // A nonzero count means the direction was already taken, so switching the dash on again does
    // not aim it anew unless the count is back at 0.
    if (dash.changeCount != 0) return;
    const glm::vec3 way = goal - transform.position;
    // Straight above or below the hero there is no way to go, and it stands.
    control.MoveVector = engine::NormalizeSafe(glm::vec3(way.x, 0, way.z));
    dash.changeCount = 1;
    world.Switch<MiniDashComponent>(entity, false);
  });
}

Mini_DestroyOnGroundSystem::Mini_DestroyOnGroundSystem() { Require<ThirdPersonPlayer>(); }

void Mini_DestroyOnGroundSystem::OnUpdate(ecs::Context& context) {
  const ecs::World& world = context.world;
  const auto* hero =
      world.Find<const physics::CharacterBody>(world.Singleton<const ThirdPersonPlayer>().ControlledCharacter);
  if (!hero) return;
  const ecs::Commands commands = context.DeferredCommands().WithKey(std::numeric_limits<int>::max());
  entities_.ForEach([&](ecs::Entity entity, const Mini_DestroyOnGroundComponent& condition) {
    // True removes the entity when the hero is grounded, false when it is airborne.
    if (hero->isGrounded == condition.DestoryOnGround) commands.Destroy(entity);
  });
}

}  // namespace Kestrova
