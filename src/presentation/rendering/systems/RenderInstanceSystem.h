#pragma once

#include "engine/ecs/System.h"
#include "presentation/rendering/components/RenderSharedData.h"
#include "presentation/rendering/systems/RenderInstanceManager.h"

namespace Nerq {

/// Decides whether the frame is drawn, and if so readies the cameras for culling.
class RenderInstanceSystem final : public ecs::System {
 public:
  /// Draws what culling found for a camera. False when the camera was not there for it.
  static bool Apply(const engine::Camera& camera, engine::RenderContext& context);

  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<RenderConstantType> constantTypeGroup_;
  RenderInstanceManager manager_{world()};
};

}  // namespace Nerq
