/*
 * Places or turns objects relative to the controlled character, called the hero here, and to
 * marker entities. The enemy and player locks set a position axis by axis through TakeAxes, while
 * the line system either turns an object towards the hero or sets it on a line through a centre.
 * Timers that start at 0 limit the placements to one frame, and they do not advance while a system
 * lacks the hero's transform or the marker it needs.
 */
#include "battle-extensions/systems/LockSystems.h"

#include "battle-extensions/systems/Aim.h"
#include "character/components/MainCamera.h"
#include "character/components/ThirdPersonPlayer.h"
#include "engine/core/Math.h"

namespace Kestrova {
namespace {

/// Each axis whose mask is 1 from `chosen`, the others from `otherwise`.
glm::vec3 TakeAxes(glm::vec3 mask, glm::vec3 chosen, glm::vec3 otherwise) {
  // A mask of (1, 0, 1) with (5, 6, 7) chosen over (1, 2, 3) gives (5, 2, 7). The comparison is
  // exact, so a mask value of 0.5 counts as not chosen.
  glm::vec3 result;
  for (int axis = 0; axis < 3; ++axis) result[axis] = mask[axis] == 1 ? chosen[axis] : otherwise[axis];
  return result;
}

const ecs::LocalTransform* HeroTransform(const ecs::World& world) {
  return world.Find<const ecs::LocalTransform>(world.Singleton<const ThirdPersonPlayer>().ControlledCharacter);
}

}  // namespace

Mini_LockEnemySystem::Mini_LockEnemySystem() { Require<ThirdPersonPlayer>(); }

void Mini_LockEnemySystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  const ecs::Entity hero = world.Singleton<const ThirdPersonPlayer>().ControlledCharacter;
  const auto* heroTransform = world.Find<const ecs::LocalTransform>(hero);
  if (!heroTransform) return;
  listed_.clear();
  anchors_.ForEach([&](ecs::Entity entity, const Mini_LockEnemyStaticComponent& anchor) {
    const auto* transform = world.Find<const ecs::LocalTransform>(entity);
    listed_.push_back({anchor.tagIndex, transform ? std::optional(transform->position) : std::nullopt});
  });
  const float dt = context.deltaTime;

  locks_.ForEach([&](Mini_LockEnemyComponent& lock, ecs::LocalTransform& transform) {
    // Searches from the back, so that the latest listed anchor of a tag wins. Leaving before the
    // timer moves lets a lock wait for its anchor.
    const auto anchor = std::ranges::find(listed_.rbegin(), listed_.rend(), lock.tagIndex, &Anchor::tagIndex);
    // The last anchor of the tag holds, even when it has no place to give.
    if (anchor == listed_.rend() || !anchor->position) return;
    lock.timer += dt;
    // Passes only if the timer stood at 0 before this frame: 0.02 is not above a step of 0.02, but
    // 0.04 is.
    if (lock.timer > dt) return;
    const glm::vec3 anchored = *anchor->position;
    if (lock.maxDistance <= 0) {
      // Unmasked axes keep their own position here, whereas in the branch below they come from the
      // anchor.
      transform.position = TakeAxes(lock.lockPos, anchored, transform.position);
    } else if (const auto point = NearestPointOf(hero, heroTransform->position, lock.maxDistance, lock.layerMask)) {
      transform.position = TakeAxes(lock.lockPos, *point, anchored);
    }
  });
}

Mini_LockLineSystem::Mini_LockLineSystem() { Require<ThirdPersonPlayer, MainCameraTransform>(); }

void Mini_LockLineSystem::OnUpdate(ecs::Context& context) {
  const ecs::World& world = context.world;
  const auto* hero = HeroTransform(world);
  const ecs::Entity centreEntity = centres_.First();
  if (!hero || !centreEntity) return;
  const glm::vec3 centre = world.Get<const ecs::LocalTransform>(centreEntity).position;
  const glm::quat heading = world.Singleton<const MainCameraTransform>().rotation();
  const float dt = context.deltaTime;

  lines_.ForEach([&](Mini_LockLineComponent& line, ecs::LocalTransform& transform) {
    using enum Mini_LockLineComponent::Type;
    if (line.timer > 0) {
      if (line.type == Static) line.timer += dt;
      return;
    }
    if (line.type == Dynamic) {
      // Axes on which targetPos is 0 drop out of the direction. A targetPos of (1, 0, 1) turns a
      // difference of (3, 2, 4) into (3, 0, 4), which keeps the view level.
      const glm::vec3 toHero = (hero->position - transform.position) * glm::vec3(glm::notEqual(line.targetPos, {}));
      transform.rotation = engine::LookRotationSafe(engine::NormalizeSafe(toHero), engine::kUp);
      return;
    }
    glm::vec3 ahead = glm::angleAxis(glm::radians(line.angle), engine::kUp) * engine::kForward;
    if (line.positionType == Mini_LockLineComponent::PositionType::Camera) ahead = glm::inverse(heading) * ahead;
    // Projects the hero onto the line through the centre: with the centre at the origin and ahead
    // (0, 0, 1), a hero at (3, 0, 4) gives (0, 0, 4).
    transform.position = centre + ahead * glm::dot(hero->position - centre, ahead);
    transform.rotation = glm::quat(1, 0, 0, 0);
    // Makes the timer positive, so the check at the top skips this line from then on. The Dynamic
    // branch returns before this and so keeps turning.
    line.timer += dt;
  });
}

Mini_LockPlayerSystem::Mini_LockPlayerSystem() { Require<ThirdPersonPlayer>(); }

void Mini_LockPlayerSystem::OnUpdate(ecs::Context& context) {
  const ecs::World& world = context.world;
  const auto* hero = HeroTransform(world);
  const ecs::Entity target = targets_.First();
  if (!hero || !target) return;
  const glm::vec3 anchor = world.Get<const ecs::LocalTransform>(target).position;
  const float dt = context.deltaTime;

  locks_.ForEach([&](Mini_LockPlayerComponent& lock, ecs::LocalTransform& transform) {
    lock.timer += dt;
    // The hero supplies the masked axes and the target the rest, in the first counted frame only.
    if (lock.timer <= dt) transform.position = TakeAxes(lock.lockPos, hero->position, anchor);
  });
}

}  // namespace Kestrova
