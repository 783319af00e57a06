/*
 * Drives the gravity factor of falling characters in two ways: one system ends a hover with a hang
 * and then a drop at a set factor, the other starts a dive once a fall has lasted into a second
 * update. Both write the same factor on the character and set it back to 1 on landing.
 */
#include "battle-extensions/systems/FallingSystems.h"

#include "battle-extensions/systems/Motion.h"
#include "character/components/ThirdPersonCharacter.h"
#include "combat/components/BulletLayerMask.h"

namespace Kestrova {
namespace {

/// One step of the fall that ends a hover. Answers the gravity factor for the step.
float Fall(ecs::World& world, ecs::Entity character, Mini_FallingAccelerationComponent& fall, const Antigravity& hover,
           bool isFallingDown, float dt, float factor) {
  const auto* body = world.Find<const physics::CharacterBody>(character);
  const bool hasLanded = body && body->isGrounded;
  const auto announce = [&] { Post(world, character, hover.endMessageName, hover.endMessageValue); };

  fall.timer += dt;
  if (isFallingDown) {
    // The timer also runs outside the fall, so, counted from zero, this holds only on the
    // component's first step.
    if (fall.timer <= dt) fall.isNewBag = true;
    bool hangs = true;
    if (fall.isNewBag) {
      if (fall.playAnimalTime > 0) {
        fall.playAnimalTime -= dt;
      } else {
        announce();
        fall.isNewBag = false;
        fall.isResetStatus = true;
        // With no hang time left, the steps after this one take the fall's speed until a landing
        // refills it.
        fall.time = 0;
        fall.playAnimalTime = fall.playAnimalResetTime;
        factor = fall.speed;
        hangs = false;
      }
    }
    if (hangs) {
      if (fall.time > 0 && !hasLanded) {
        fall.time -= dt;
        factor = 0;
        announce();
        fall.isResetStatus = true;
      } else {
        factor = fall.speed;
      }
    }
    // A fall that never hung has not set the flag, and without this its factor would outlast the
    // landing.
    if (hasLanded) fall.isResetStatus = true;
  }
  if (fall.isResetStatus && hasLanded) {
    factor = 1;
    fall.time = fall.resetTime;
    fall.isResetStatus = false;
  }
  return factor;
}

using State = Mini_Skill_FallingAccelerationIComponent::State;

}  // namespace

void Mini_FallingAccelerationSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  fallers_.ForEach([&](ecs::Entity entity, Mini_FallingAccelerationComponent& fall, const Antigravity& hover,
                       const AntigravityStatus& status) {
    const ecs::Entity character = CharacterOf(world, entity);
    auto* gravity = world.Find<ThirdPersionCharacterGravityFactor>(character);
    // Without a gravity component the result is dropped, but the timers and messages still run.
    const float factor = Fall(world, character, fall, hover, status.value == AntigravityStatus::Value::FallDown,
                              context.deltaTime, gravity ? gravity->value : 1);
    if (gravity) gravity->value = factor;
  });
}

void Mini_Skill_FallingAccelerationSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  const ecs::Entity firstFlight = flights_.First();
  const auto* flight = world.Find<const Mini_AntigravityComponent>(firstFlight);

  dives_.ForEach([&](ecs::Entity entity, Mini_Skill_FallingAccelerationIComponent& dive) {
    const ecs::Entity character = CharacterOf(world, entity);
    if (!character) return;
    const auto* layers = world.Find<const BulletLayerMask>(character);
    // One shared bit is enough to pause the dive, with its state and timer kept: 6 & 2 is 2, so it
    // waits.
    if (layers && (layers->value & dive.layerMask) != 0) return;

    const auto& body = world.Get<const physics::CharacterBody>(character);
    const float vertical = VerticalSpeed(body);
    // The first flight's status decides for every dive. Without a flight, the body must be
    // airborne and sinking faster than 1: a vertical speed of -0.5 does not count, -1.5 does.
    const bool isFalling = flight ? flight->status == Mini_AntigravityComponent::Status::Down
                                  : !body.isGrounded && vertical < 0 && -vertical > 1;
    const auto setGravity = [&](float factor) {
      auto* gravity = world.Find<ThirdPersionCharacterGravityFactor>(character);
      if (gravity && gravity->value != factor) gravity->value = factor;
    };

    // An update handles one state at most. With a time of 0.05 and steps of 0.02, a fall is seen,
    // confirmed and announced in three updates, spends three more in Down, and gets its gravity
    // factor on the seventh.
    switch (dive.state) {
      case State::None:
        if (isFalling) {
          dive.state = State::PlanHover;
          dive.timer = 0;
        }
        break;
      case State::PlanHover:
        dive.state = isFalling ? State::Hover : State::None;
        break;
      case State::Hover:
        Post(world, character, dive.startMessageName, dive.startMessageValue);
        dive.state = State::Down;
        break;
      case State::Down:
        dive.timer += context.deltaTime;
        if (dive.timer >= dive.time) {
          dive.timer = 0;
          dive.state = State::Ground;
        }
        break;
      case State::Ground:
        setGravity(dive.speed);
        if (body.isGrounded || vertical >= 0) {
          setGravity(1);
          dive.state = State::None;
        }
        break;
    }
    // Landing ends the dive from any state. Gravity needs no reset here, since only the Ground
    // case changes it and that case has already restored it for a grounded body.
    if (body.isGrounded) dive.state = State::None;
  });
}

}  // namespace Kestrova
