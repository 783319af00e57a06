#include "character/systems/AntigravitySystem.h"

#include "character/components/ThirdPersonCharacter.h"
#include "combat/components/EffectTarget.h"
#include "engine/ecs/Atomic.h"
#include "engine/ecs/Hierarchy.h"
#include "framework/Math.h"
#include "presentation/components/PostMessage.h"

namespace Kestrova {
namespace {

using Value = AntigravityStatus::Value;

/// The character on or above an entity. Null when there is none, or when it has died in the air.
ecs::Entity GetCharacterBody(const ecs::World& world, ecs::Entity entity) {
  const ecs::Entity character = ecs::NearestWith<physics::CharacterBody>(world, entity);
  return world.Has<FallToDestroy>(character) ? ecs::Entity() : character;
}

/// The character that an Antigravity acts on, which may be null. Several may share it, so what changes is atomic.
class HeldCharacter {
 public:
  HeldCharacter(ecs::World& world, ecs::Entity character)
      : body_(world.Find<physics::CharacterBody>(character)),
        gravityFactor_(world.Find<ThirdPersionCharacterGravityFactor>(character)) {}

  bool isGrounded() const { return body_ && body_->isGrounded; }
  bool isAirborne() const { return body_ && !body_->isGrounded; }
  /// Whether it has a gravity factor that could be taken away.
  bool canHover() const { return gravityFactor_ && engine::IsSet(ecs::AtomicLoad(gravityFactor_->value)); }

  void SetGravityFactor(float factor) const {
    if (gravityFactor_) ecs::AtomicStore(gravityFactor_->value, factor);
  }

  /// Takes away its downward speed, and answers whether it had any.
  bool Hold() const {
    if (!isAirborne()) return false;
    const glm::vec3 velocity = Math::InterlockedAdd(body_->relativeVelocity, {});
    if (!engine::IsSet(-glm::dot(body_->groundingUp, velocity))) return false;
    Math::InterlockedAdd(body_->relativeVelocity, -engine::Project(velocity, body_->groundingUp));
    return true;
  }

 private:
  physics::CharacterBody* body_;
  ThirdPersionCharacterGravityFactor* gravityFactor_;
};

void Execute(const ecs::Context& context, ecs::Entity entity, const Antigravity& settings, AntigravityStatus& status) {
  const HeldCharacter character(context.world, GetCharacterBody(context.world, entity));
  const double now = context.elapsedTime;
  const auto release = [&] {
    character.SetGravityFactor(1);
    status.value = Value::FallDown;
  };

  switch (status.value) {
    case Value::Disable: {
      const bool wasFalling = character.Hold();
      if (character.isAirborne() && !character.canHover()) {
        release();
      } else if (wasFalling) {
        character.SetGravityFactor(0);
        PostMessage(context.world, entity, {0, settings.startMessageName, settings.startMessageValue});
        status = {Value::Enable, now};
      }
      break;
    }
    case Value::Enable:
      character.Hold();
      if (character.isAirborne() && now - status.time <= settings.cooldown) break;
      PostMessage(context.world, entity, {0, settings.endMessageName, settings.endMessageValue});
      status = {Value::Cooldown, now - settings.cooldown};
      break;
    case Value::Cooldown:
      if (now - status.time > settings.cooldown + settings.duration) {
        release();
      } else {
        character.Hold();
      }
      break;
    case Value::FallDown:
      if (character.isGrounded()) status.value = Value::Disable;
      break;
  }
}

}  // namespace

void AntigravitySystem::OnUpdate(ecs::Context& context) {
  hoverers_.ParallelForEach([&](ecs::Entity entity, const Antigravity& settings, AntigravityStatus& status) {
    Execute(context, entity, settings, status);
  });
}

}  // namespace Kestrova
