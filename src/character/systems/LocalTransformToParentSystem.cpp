/*
 * Turns the local movement of a character's descendant into velocity for that character, and puts
 * the descendant back at its parent's origin. Other entities drag their character across its
 * ground plane instead. LocalTransformToParentStatus holds the last transform seen, so the init
 * system must fill it and switch it on before the main system takes an entity.
 */
#include "character/systems/LocalTransformToParentSystem.h"

#include "character/components/ThirdPersonCharacter.h"
#include "engine/ecs/Atomic.h"
#include "engine/ecs/Hierarchy.h"
#include "framework/Math.h"

namespace Kestrova {
namespace {

// The nearest body on or above the entity wins; a bullet's own parent is asked only when there is
// none.
ecs::Entity GetCharacterBody(const ecs::World& world, ecs::Entity entity, const BulletEntity* bullet) {
  if (const ecs::Entity character = ecs::NearestWith<physics::CharacterBody>(world, entity)) return character;
  return bullet && world.Has<physics::CharacterBody>(bullet->parent) ? bullet->parent : ecs::Entity();
}

/// Several descendants may carry one character at once.
void Carry(ecs::World& world, ecs::Entity character, glm::vec3 position, glm::vec3 velocity, float horizontal) {
  auto& body = world.Get<physics::CharacterBody>(character);
  const bool isLifted = glm::dot(position, body.groundingUp) > horizontal;
  if (isLifted) ecs::AtomicStore(body.isGrounded, false);
  if (auto* factor = world.Find<ThirdPersionCharacterGravityFactor>(character)) {
    ecs::AtomicStore(factor->value, isLifted ? 0.0f : 1.0f);
  }
  const glm::vec3 current = Math::InterlockedAdd(body.relativeVelocity, {});
  // The new velocity replaces the part along the up axis and adds to the rest: with up along y, a
  // current (3, -2, 0) and a new (1, 4, 0) give (4, 4, 0).
  Math::InterlockedAdd(body.relativeVelocity, velocity - engine::Project(current, body.groundingUp));
}

}  // namespace

void LocalTransformToParentInitSystem::OnUpdate(ecs::Context& context) {
  unknown_.ParallelForEach(
      [&](ecs::Entity entity, const ecs::LocalTransform& local, LocalTransformToParentStatus& status) {
        status.motion = local;
        context.world.Switch<LocalTransformToParentStatus>(entity, true);
      });
}

void LocalTransformToParentSystem::OnUpdate(ecs::Context& context) {
  if (!engine::IsSet(context.deltaTime)) return;
  ecs::World& world = context.world;
  movers_.ParallelForEach([&](ecs::Entity entity, const LocalTransformToParent& settings,
                              LocalTransformToParentStatus& status, ecs::LocalTransform& local,
                              const ecs::Parent* parent, const BulletEntity* bullet) {
    const ecs::Entity character = GetCharacterBody(world, entity, bullet);
    if (!character) return;
    // The sample is stored before local is cleared below, so the next difference is taken from
    // this sample and not from zero.
    const glm::vec3 from = std::exchange(status.motion, local).position;
    if (parent && character != entity) {
      Carry(world, character, local.position, (local.position - from) / context.deltaTime, settings.horizontal);
      local = {};
    } else {
      drags_.Push({character, local.position});
    }
  });

  for (const auto& [character, position] : drags_.Drain()) {
    // Only the part across the up axis changes, so the character keeps its height; with several
    // drags the last one decides.
    glm::vec3& dragged = world.Get<ecs::LocalTransform>(character).position;
    dragged +=
        engine::ProjectOnPlane(position - dragged, world.Get<const physics::CharacterBody>(character).groundingUp);
  }
}

}  // namespace Kestrova
