#pragma once

#include "battle-extensions/components/StateMessages.h"
#include "engine/ecs/System.h"

namespace Kestrova {

/// Tells scene objects when the hero leaves the ground and when it lands.
class MiniDuckInSkySystem final : public ecs::System {
 public:
  MiniDuckInSkySystem();
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<MiniDuckInSkyComponent> watchers_;
};

/// Tells scene objects the phases of the hero's jumps: rising, top, falling and landed.
class MiniPlayerStateSystem final : public ecs::System {
 public:
  MiniPlayerStateSystem();
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<MiniPlayerStateComponent> watchers_;
};

/// Posts timed start and end messages on the characters above.
class Mini_SetParentAnimationSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<Mini_SetParentAnimationComponent> timers_;
};

}  // namespace Kestrova
