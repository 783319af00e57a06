#pragma once

#include "combat/components/Delays.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"

namespace Kestrova {

/// Counts DelayDestroy down in every frame, and destroys what has run out in a frame with a fixed step.
class DelayDestroySystem final : public ecs::System {
 public:
  DelayDestroySystem();

  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<DelayDestroy> delayed_;
  int fixedFrameCount_ = 0;
};

}  // namespace Kestrova
