#pragma once

#include "engine/core/Engine.h"
#include "engine/ecs/World.h"
#include "engine/physics/character/CharacterBody.h"

namespace test {

/// A character with the plainest processor: every step of the controller, a wished velocity and gravity.
struct Walker {
  static constexpr float kRadius = 0.4f;
  static constexpr float kHeight = 1.8f;

  glm::vec3 wish;
  physics::StepAndSlopeSettings settings{.stepHandling = true, .maxStepHeight = 0.45f};
};

void RegisterWalkers(engine::Engine& engine);

/// A capsule with its feet at the position.
ecs::Entity CreateWalker(ecs::World& world, glm::vec3 position);
ecs::Entity CreateStaticBox(ecs::World& world, glm::vec3 center, glm::vec3 size, glm::quat rotation = {});

}  // namespace test
