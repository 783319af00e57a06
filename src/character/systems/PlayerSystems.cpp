/*
 * Turns player input into commands for the controlled character and camera. The inputs system
 * stores stick, jump and sprint on the player, the fixed-step system combines them with the tick
 * and the published camera rotation, and the variable-step system passes look and zoom on to the
 * camera. Each command is overwritten whole, and a player whose controlled entity has no command
 * component is skipped.
 */
#include "character/systems/PlayerSystems.h"

#include "character/components/MainCamera.h"
#include "character/components/OrbitCamera.h"
#include "character/components/ThirdPersonCharacter.h"
#include "character/input/Joystick.h"
#include "engine/ecs/Transforms.h"
#include "engine/host/Input.h"

namespace Kestrova {
namespace {

std::uint32_t CurrentTick(const ecs::World& world) { return world.Singleton<FixedTickSystem::Singleton>().Tick; }

glm::vec3 MoveVectorOf(glm::vec2 stick, glm::quat cameraRotation, glm::vec3 up) {
  // Forward is flattened onto the character's ground plane and brought back to unit length, so
  // looking down at the character does not slow its walk.
  const glm::vec3 forward = engine::NormalizeSafe(engine::ProjectOnPlane(cameraRotation * engine::kForward, up));
  const glm::vec3 right = cameraRotation * engine::kRight;
  // A stick at (1, 1) would give a length of about 1.41 and is cut to 1, while a half-pushed stick
  // keeps its 0.5.
  return engine::ClampLength(forward * stick.y + right * stick.x, 1);
}

}  // namespace

void ThirdPersonPlayerInputsSystem::OnUpdate(ecs::Context& context) {
  const auto& input = engine::Get<engine::Input>();
  players_.ForEach([&](ThirdPersonPlayerInputs& inputs) {
    inputs.MoveInput = Joystick::axis();
    // The press is stored with its tick, which a fixed step later checks against its own. A frame
    // without a press writes nothing, so an earlier press is not erased before a step has seen it.
    if (input.WentDown(engine::Key::Space)) inputs.JumpPressed.Set(CurrentTick(context.world));
    inputs.SprintHeld = input.IsHeld(engine::Key::LeftShift);
  });
}

void ThirdPersonPlayerFixedStepControlSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  const std::uint32_t tick = CurrentTick(world);
  const glm::quat cameraRotation = world.Singleton<const MainCameraTransform>().value.rotation;
  players_.ParallelForEach([&](const ThirdPersonPlayer& player, const ThirdPersonPlayerInputs& inputs) {
    auto* control = world.Find<ThirdPersonCharacterControl>(player.ControlledCharacter);
    if (!control) return;
    const auto* local = world.Find<const ecs::LocalTransform>(player.ControlledCharacter);
    *control = {.MoveVector = MoveVectorOf(inputs.MoveInput, cameraRotation, local ? local->up() : engine::kUp),
                .Jump = inputs.JumpPressed.IsSet(tick),
                .Sprint = inputs.SprintHeld};
  });
}

void ThirdPersonPlayerVariableStepControlSystem::OnUpdate(ecs::Context& context) {
  players_.ForEach([&](const ThirdPersonPlayer& player, const ThirdPersonPlayerInputs& inputs) {
    if (auto* control = context.world.Find<OrbitCameraControl>(player.ControlledCamera)) {
      *control = {player.ControlledCharacter, inputs.CameraLookInput, inputs.CameraZoomInput};
    }
  });
}

}  // namespace Kestrova
