#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "engine/ecs/System.h"

namespace Kestrova {

/// Moves the scene's camera onto the camera entity, if there is one, and publishes it for the next frame's jobs.
class MainCameraSystem final : public ecs::System {
 public:
  MainCameraSystem();
  void OnUpdate(ecs::Context& context) override;

 private:
  std::optional<glm::mat4> lastViewProjection_;
};

}  // namespace Kestrova
