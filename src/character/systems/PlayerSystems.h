#pragma once

#include "character/components/ThirdPersonPlayer.h"
#include "engine/ecs/System.h"

namespace Kestrova {

/// Numbers the fixed steps, so that a key press can be meant for one of them.
class FixedTickSystem final : public ecs::System {
 public:
  struct Singleton {
    /// The steps completed so far; it wraps.
    std::uint32_t Tick = 0;
  };

  FixedTickSystem() { world().Create(Singleton()); }
  void OnUpdate(ecs::Context& context) override { ++context.world.Singleton<Singleton>().Tick; }
};

/// Samples the joystick and the keys, once a frame.
class ThirdPersonPlayerInputsSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<ThirdPersonPlayer, ThirdPersonPlayerInputs> players_;
};

/// Turns the inputs into the hero's command, relative to the view that the player last saw.
class ThirdPersonPlayerFixedStepControlSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<ThirdPersonPlayer, ThirdPersonPlayerInputs> players_;
};

/// Turns the inputs into the command of the player's orbit camera, if there is one.
class ThirdPersonPlayerVariableStepControlSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<ThirdPersonPlayer, ThirdPersonPlayerInputs> players_;
};

}  // namespace Kestrova
