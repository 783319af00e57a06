#pragma once

#include "combat/components/AnimationCurve.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"

namespace Kestrova {

/// Advances the curve clocks, and acts on the key frames and messages that they pass.
class AnimationCurveUpdateSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  void SwitchEntities(ecs::Context& context) const;
  void AdvanceClocks(ecs::Context& context) const;

  ecs::Query<AnimationCurveTime, AnimationCurveActive, AnimationCurveEntity> switching_;
  ecs::Query<AnimationCurveTime, AnimationCurveSpeed> clocks_;
};

}  // namespace Kestrova
