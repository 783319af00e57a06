#pragma once

#include "character/components/MainCamera.h"
#include "character/components/ThirdPersonCharacter.h"
#include "engine/ecs/Transforms.h"
#include "tests/support/Near.h"
#include "tests/support/arena/Arena.h"

namespace Kestrova {

inline auto Near(glm::vec3 expected, float tolerance = 0.03f) { return test::IsNearPoint(expected, tolerance); }

/// The arena with the game's own characters.
class Playground : public testing::Test, public test::Arena {
 protected:
  Playground();

  /// A capsule of the layer Player, with these entries in its settings and these further components.
  ecs::Entity SpawnCharacter(glm::vec3 feet, const std::string& settings = "GroundMaxSpeed: 1",
                             const std::string& components = {});
  /// Makes a character the hero, and gives the player's entity.
  ecs::Entity Control(ecs::Entity character);
  void TurnCamera(glm::vec3 degrees);

  ThirdPersonCharacterControl& control(ecs::Entity entity) { return world.Get<ThirdPersonCharacterControl>(entity); }
  physics::CharacterBody& body(ecs::Entity entity) { return world.Get<physics::CharacterBody>(entity); }
  glm::vec3 forward(ecs::Entity entity) const { return world.Get<const ecs::LocalTransform>(entity).forward(); }
  /// An object of a spawned template, counted depth first from the root, which is 0.
  ecs::Entity member(ecs::Entity root, int index) const {
    return world.Get<const ecs::LinkedEntity>(root).at(index).entity;
  }
};

}  // namespace Kestrova
