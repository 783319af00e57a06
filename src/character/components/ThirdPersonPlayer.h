#pragma once

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/ecs/Component.h"

namespace engine::ecs {
class Baker;
}

namespace Kestrova {

/// Something that happens in exactly one fixed step, however many steps the frame runs.
class FixedInputEvent {
 public:
  void Set(std::uint32_t tick) {
    lastSetTick_ = tick;
    wasEverSet_ = true;
  }
  bool IsSet(std::uint32_t tick) const { return wasEverSet_ && tick == lastSetTick_; }

 private:
  bool wasEverSet_ = false;
  std::uint32_t lastSetTick_ = 0;
};

/// The singleton that names the hero.
struct ThirdPersonPlayer {
  static void Describe(engine::Type<ThirdPersonPlayer>& type);
  /// Also adds the inputs.
  void Bake(ecs::Baker& baker) const;

  ecs::Entity ControlledCharacter;
  /// An orbit camera, or null.
  ecs::Entity ControlledCamera;

  static constexpr std::array kEntityFields{&ThirdPersonPlayer::ControlledCharacter,
                                            &ThirdPersonPlayer::ControlledCamera};
};

/// What the player asks for in this frame; it lies beside ThirdPersonPlayer.
struct ThirdPersonPlayerInputs {
  /// To the right and ahead, as the camera sees it.
  glm::vec2 MoveInput;
  /// In degrees. No device writes this or the zoom.
  glm::vec2 CameraLookInput;
  float CameraZoomInput = 0;
  FixedInputEvent JumpPressed;
  bool SprintHeld = false;
};

}  // namespace Kestrova
