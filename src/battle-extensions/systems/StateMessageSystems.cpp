/*
 * Turns changes in the hero's motion, and the passing of time, into messages posted to entities.
 * Two systems read the hero's body and compare it with what each watcher last stored, so a message
 * goes out on a change and not on every update. The third runs a timer per entity and posts a
 * start and an end message to the character it belongs to.
 */
#include "battle-extensions/systems/StateMessageSystems.h"

#include <cmath>

#include "battle-extensions/systems/Motion.h"
#include "character/components/ThirdPersonPlayer.h"

namespace Kestrova {
namespace {

// The player singleton must exist, which the Require calls in the constructors below ensure; null
// means that the controlled character has no body.
const physics::CharacterBody* HeroBody(const ecs::World& world) {
  return world.Find<const physics::CharacterBody>(world.Singleton<const ThirdPersonPlayer>().ControlledCharacter);
}

/// The jump phase and ground flag that the hero's motion leads to, from those last stored.
struct JumpPhase {
  int state;
  bool isGround;
};

// With a threshold of 0.5, a jump from state 1 runs: speed 4 in the air gives 2, speed 0.2 near
// the top gives 3, speed -3 gives 0, and standing on the ground gives 1 again.
JumpPhase NextPhase(const MiniPlayerStateComponent& watcher, bool isGrounded, float vertical) {
  const int h = watcher.isTypeValue;
  const bool l = watcher.isGround;
  if (std::abs(vertical) > watcher.offSetValue) {
    if (vertical > 0) return isGrounded ? JumpPhase{h, l} : JumpPhase{2, false};
    // A fall counts only after state 3, so walking off a ledge in state 1 changes nothing.
    return {h == 3 && !l ? 0 : h, l};
  }
  if (isGrounded && !l) return {1, true};
  if (!isGrounded && !l) return {3, l};
  return {h, l};
}

}  // namespace

MiniDuckInSkySystem::MiniDuckInSkySystem() { Require<ThirdPersonPlayer>(); }

void MiniDuckInSkySystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  const auto* hero = HeroBody(world);
  if (!hero) return;
  watchers_.ForEach([&](ecs::Entity entity, MiniDuckInSkyComponent& watcher) {
    if (hero->isGrounded == watcher.isGround) return;
    if (hero->isGrounded) {
      Post(world, entity, watcher.authroingIsGroundName, watcher.isGroundvalue);
    } else {
      Post(world, entity, watcher.authroingFlyName, watcher.isSkyvalue);
    }
    watcher.isGround = hero->isGrounded;
  });
}

MiniPlayerStateSystem::MiniPlayerStateSystem() { Require<ThirdPersonPlayer>(); }

void MiniPlayerStateSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  const auto* hero = HeroBody(world);
  if (!hero) return;
  const float vertical = VerticalSpeed(*hero);
  // Each watcher is judged by its own threshold, whatever the others in its chunk saw.
  watchers_.ForEach([&](MiniPlayerStateComponent& watcher) {
    const JumpPhase next = NextPhase(watcher, hero->isGrounded, vertical);
    // The stored flag is updated only together with the state.
    if (next.state == watcher.isTypeValue) return;
    switch (next.state) {
      case 0:
        Post(world, watcher.entity, watcher.inDownStateMessage, watcher.inDownValue);
        break;
      case 1:
        Post(world, watcher.entity, watcher.formDownToGroundMessage, watcher.isGroundvalue);
        break;
      case 2:
        Post(world, watcher.entity, watcher.inUpStateMessage, watcher.inUpValue);
        break;
      default:
        Post(world, watcher.entity, watcher.formUpToSkyMessage, watcher.isSkyvalue);
        break;
    }
    watcher.isTypeValue = next.state;
    watcher.isGround = next.isGround;
  });
}

void Mini_SetParentAnimationSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  timers_.ForEach([&](ecs::Entity entity, Mini_SetParentAnimationComponent& timer) {
    using enum Mini_SetParentAnimationComponent::Statue;
    const ecs::Entity character = CharacterOf(world, entity);
    timer.timer += context.deltaTime;
    // Both checks can pass in one update: with start 0.2, end 0.5 and a step of 0.6, the start
    // message is posted and then the end message.
    if (timer.timer >= timer.startTime && timer.status == None) {
      Post(world, character, timer.startMessageName, timer.startMessageValue);
      timer.status = One;
    }
    if (timer.timer >= timer.endTime && timer.status == One) {
      Post(world, character, timer.endMessageName, timer.endMessageValue);
      timer.status = Two;
    }
    if (timer.status == Two && timer.isCycle) {
      // Restarts from zero, so time past the end is not carried into the next cycle.
      timer.timer = 0;
      timer.status = None;
    }
  });
}

}  // namespace Kestrova
