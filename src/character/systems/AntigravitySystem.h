#pragma once

#include "character/components/Antigravity.h"
#include "engine/ecs/System.h"

namespace Kestrova {

/// Advances each Antigravity through its cycle, ahead of the characters' step.
class AntigravitySystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<Antigravity, AntigravityStatus> hoverers_;
};

}  // namespace Kestrova
