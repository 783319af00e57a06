#pragma once

#include "combat/components/AnimationCurveTransform.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"

namespace Kestrova {

/// Moves entities along their curves, ahead of the frame's fixed steps.
class AnimationCurveSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<AnimationCurveTransform, ecs::LocalTransform, ecs::Unclaimed<ecs::LocalTransform>> animated_;
};

}  // namespace Kestrova
