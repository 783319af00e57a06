#pragma once

#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"
#include "presentation/components/GroundShadow.h"

namespace Kestrova {

/// Lays each ground shadow on the ground under its parent, once the world matrices of the frame are known.
class GroundShadowSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<const GroundShadow, const ecs::Parent, ecs::LocalToWorld> shadows_;
};

}  // namespace Kestrova
