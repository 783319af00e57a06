/*
 * Installs the game's character systems in the arena and builds the usual actors from inline text.
 * A test normally spawns a character first and then hands it to a player entity.
 */
#include "tests/character/Playground.h"

#include "character/Register.h"
#include "character/components/ThirdPersonPlayer.h"

namespace Kestrova {

Playground::Playground() { Install(RegisterCharacter); }

// The capsule is centred at half its height, 0.9 of 1.8, so the entity's position is at its feet.
ecs::Entity Playground::SpawnCharacter(glm::vec3 feet, const std::string& settings, const std::string& components) {
  return Spawn(fmt::format(R"(position: [{}, {}, {}], ThirdPersonCharacterComponent: {{{}}},
      BodyAuthoring: {{kind: Character, capsule: {{radius: 0.4, height: 1.8}}, center: [0, 0.9, 0], belongsTo: Player}},
      {})",
                           feet.x, feet.y, feet.z, settings, components));
}

ecs::Entity Playground::Control(ecs::Entity character) {
  return world.Create(ThirdPersonPlayer{character}, ThirdPersonPlayerInputs());
}

void Playground::TurnCamera(glm::vec3 degrees) {
  world.Singleton<MainCameraTransform>().value.rotation = engine::FromEulerDegrees(degrees);
}

}  // namespace Kestrova
