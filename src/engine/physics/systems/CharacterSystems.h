#pragma once

#include "engine/ecs/System.h"
#include "engine/physics/character/CharacterBody.h"

namespace engine::physics {

/// Notes how each platform has moved since the last step, for the characters that it carries.
class MovingPlatformSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<MovingPlatform> platforms_;
};

/// Gives dynamic bodies the pushes of the characters, last in the character-physics phase.
class DeferredImpulseSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<DeferredImpulse> pushers_;
};

}  // namespace engine::physics
