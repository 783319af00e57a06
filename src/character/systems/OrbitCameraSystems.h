#pragma once

#include "character/components/OrbitCamera.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"

namespace Kestrova {

/// Turns and zooms each orbit camera by its command, and places it by its character's simulated pose.
class OrbitCameraSimulationSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<OrbitCamera, OrbitCameraControl, ecs::LocalTransform> cameras_;
};

/// Places each orbit camera again by where its character is drawn, and in front of obstructions.
class OrbitCameraLateUpdateSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<OrbitCamera, OrbitCameraControl, OrbitCameraIgnoredEntityBufferElement, ecs::LocalToWorld> cameras_;
};

}  // namespace Kestrova
