#pragma once

#include <string>

#include "character/components/ThirdPersonCharacter.h"
#include "engine/ecs/Transforms.h"
#include "tests/support/arena/Arena.h"

namespace Kestrova {

/// The arena with the game's characters and the edition's battle systems.
class Field : public testing::Test, public test::Arena {
 protected:
  Field();

  /// A capsule of the layer Player with its feet at a point, these settings and these further components.
  ecs::Entity SpawnCharacter(glm::vec3 feet, const std::string& settings = "GroundMaxSpeed: 1",
                             const std::string& components = {});
  /// Makes a character the hero.
  void Control(ecs::Entity character);

  physics::CharacterBody& body(ecs::Entity entity) { return world.Get<physics::CharacterBody>(entity); }
  float gravityFactor(ecs::Entity entity) { return world.Get<ThirdPersionCharacterGravityFactor>(entity).value; }
  template <class T>
  T& get(ecs::Entity entity) {
    return world.Get<T>(entity);
  }
};

}  // namespace Kestrova
