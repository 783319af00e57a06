#pragma once

#include "engine/ecs/System.h"

namespace Kestrova {

/// Counts the fixed steps in FixedFrame, and gives the physics the game's settings.
class FixedFrameSystem final : public ecs::System {
 public:
  FixedFrameSystem();

  void OnUpdate(ecs::Context& context) override;
};

}  // namespace Kestrova
