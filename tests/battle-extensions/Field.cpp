/*
 * Sets up the battle systems for the tests and turns a point and two component strings into a
 * capsule character.
 */
#include "tests/battle-extensions/Field.h"

#include <fmt/format.h>

#include "battle-extensions/Register.h"
#include "character/components/ThirdPersonPlayer.h"

namespace Kestrova {

Field::Field() { Install(RegisterBattleExtensions); }

// The centre at 0.9 is half the height of 1.8, which puts the entity's position at the feet.
ecs::Entity Field::SpawnCharacter(glm::vec3 feet, const std::string& settings, const std::string& components) {
  return Spawn(fmt::format(R"(position: [{}, {}, {}], ThirdPersonCharacterComponent: {{{}}},
      BodyAuthoring: {{kind: Character, capsule: {{radius: 0.4, height: 1.8}}, center: [0, 0.9, 0], belongsTo: Player}},
      {})",
                           feet.x, feet.y, feet.z, settings, components));
}

void Field::Control(ecs::Entity character) { world.Create(ThirdPersonPlayer{character}, ThirdPersonPlayerInputs()); }

}  // namespace Kestrova
