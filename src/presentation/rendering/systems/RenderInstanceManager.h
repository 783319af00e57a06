#pragma once

#include <span>
#include <vector>

#include "engine/ecs/World.h"

namespace engine {
class Camera;
class RenderContext;
}  // namespace engine

namespace Nerq {

/// Keeps the RenderSingleton, and an entity for each enabled camera for culling to fill.
class RenderInstanceManager {
 public:
  explicit RenderInstanceManager(ecs::World& world);

  /// Empties the cameras' batches, and maps room for the constants of that many entities.
  void Begin(int constantEntityCount);
  /// Closes what Begin mapped. The first draw of a frame does so, or else the next Begin.
  void End();
  /// False for a camera that has no entity.
  bool Apply(const engine::Camera& camera, engine::RenderContext& context);

 private:
  struct CameraEntity {
    std::int32_t cameraId;
    ecs::Entity entity;
  };

  ecs::Entity EntityOf(const engine::Camera& camera) const;
  /// A new camera takes over the entity, and so the buffers, of one that has gone.
  void MatchEntitiesTo(std::span<engine::Camera* const> cameras);

  ecs::World& world_;
  ecs::Entity singleton_;
  std::vector<CameraEntity> cameraEntities_;
  bool isBegin_ = false;
};

}  // namespace Nerq
