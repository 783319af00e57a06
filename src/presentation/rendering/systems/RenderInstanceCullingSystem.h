#pragma once

#include "engine/ecs/ParallelQueue.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"
#include "presentation/rendering/components/RenderBounds.h"
#include "presentation/rendering/components/RenderFrustumPlanes.h"
#include "presentation/rendering/components/RenderList.h"
#include "presentation/rendering/components/RenderSingleton.h"

namespace Nerq {

/// Finds the instanced entities that each camera sees, and writes its batches, matrices and constants.
class RenderInstanceCullingSystem final : public ecs::System {
 public:
  /// What instances must have in common to be drawn together. Batches are drawn in ascending order.
  struct Batch {
    RenderQueue renderQueue;
    int sharedDataIndex;
    int constantTypeIndex;

    auto operator<=>(const Batch&) const = default;
  };

  /// A batch as one camera entity sees it.
  struct CameraBatch {
    ecs::Entity entity;
    Batch value;

    auto operator<=>(const CameraBatch&) const = default;
  };

  RenderInstanceCullingSystem() { Require<RenderSingleton>(); }

  void OnUpdate(ecs::Context& context) override;

  bool willCurrentFrameRender = false;

 private:
  ecs::Query<ecs::LocalToWorld, RenderBounds, RenderBoundsWorld, RenderBoundsWorldChunk,
             ecs::Changed<ecs::LocalToWorld, RenderBounds>>
      groupToTransform_;
  ecs::Query<RenderSharedData, ecs::LocalToWorld, RenderBoundsWorld, RenderBoundsWorldChunk> groupToCulling_;
  ecs::Query<RenderFrustumPlanes, RenderConstantBuffer, RenderChunk, RenderLocalToWorld> groupToCommand_;
  ecs::ParallelMultiMap<CameraBatch, ecs::Chunk> chunks_;
};

}  // namespace Nerq
