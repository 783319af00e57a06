#pragma once

#include "character/components/ThirdPersonPlayer.h"
#include "engine/ecs/World.h"

namespace Kestrova {

/// Tells a system that keeps state between frames when a new run of a level has begun, so that nothing of the last
/// run, quit or restarted, reaches it. Every run spawns a hero of its own, while a revival keeps hers.
class RunStart {
 public:
  /// True in the first update after the hero has changed.
  bool HasBegun(const ecs::World& world) {
    const auto* player = world.FindSingleton<const ThirdPersonPlayer>();
    const ecs::Entity hero = player ? player->ControlledCharacter : ecs::Entity();
    return std::exchange(hero_, hero) != hero;
  }

 private:
  ecs::Entity hero_;
};

}  // namespace Kestrova
