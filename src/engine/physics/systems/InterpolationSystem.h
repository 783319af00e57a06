#pragma once

#include "engine/ecs/System.h"
#include "engine/physics/dynamics/Interpolation.h"

namespace engine::physics {

/// Writes the world matrices of interpolated bodies and characters, first in the transform phase.
class InterpolationSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<ecs::Present<Interpolation>, ecs::LocalTransform, ecs::LocalToWorld> interpolated_;
};

}  // namespace engine::physics
