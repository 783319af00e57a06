#pragma once

#include "character/components/ThirdPersonCharacter.h"
#include "engine/ecs/System.h"
#include "engine/physics/character/CharacterController.h"

namespace Kestrova {

/// The characters that the game moves and turns.
using ThirdPersonCharacters = ecs::All<physics::Characters, ThirdPersonCharacterComponent, ThirdPersonCharacterControl,
                                       ThirdPersonCharacterStandTime>;

/// Moves every character through a fixed step.
class ThirdPersonCharacterPhysicsUpdateSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<ThirdPersonCharacters> characters_;
};

/// Turns every character, once a frame.
class ThirdPersonCharacterVariableUpdateSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<ThirdPersonCharacters> characters_;
};

}  // namespace Kestrova
