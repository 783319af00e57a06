#pragma once

#include "battle-extensions/components/Falling.h"
#include "battle-extensions/components/Flight.h"
#include "character/components/Antigravity.h"
#include "engine/ecs/System.h"

namespace Kestrova {

/// Holds a character whose hover is over in the air for a while, then lets it fall with its own gravity factor.
class Mini_FallingAccelerationSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<Mini_FallingAccelerationComponent, Antigravity, AntigravityStatus> fallers_;
};

/// Gives a skill a dive: once the character falls, a message, a moment's wait and a faster fall until it lands.
class Mini_Skill_FallingAccelerationSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<Mini_Skill_FallingAccelerationIComponent> dives_;
  ecs::Query<Mini_AntigravityComponent> flights_;
};

}  // namespace Kestrova
