#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Animator;
}

namespace Kestrova {

/// Feeds the stick into the two-axis blend of the animator below it.
class JoystickAnimatorController final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<JoystickAnimatorController>& type);

  /// Up on the stick counts as the world's +Z, wherever the camera looks.
  static void Update(engine::Animator& animator);

 private:
  void OnUpdate() override { Update(animator()); }
  engine::Animator& animator();

  engine::Handle<engine::Animator> animator_;
};

}  // namespace Kestrova
