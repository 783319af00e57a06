/*
 * Declares the culling step, which runs from world boxes through batches to the buffers on each
 * camera's entity.
 */
#pragma once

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
  // OnUpdate reads the singleton without a check.
  RenderInstanceCullingSystem() { Require<RenderSingleton>(); }

  void OnUpdate(ecs::Context& context) override;

  // While false, OnUpdate returns at once and leaves the cameras' buffers as they are.
  bool willCurrentFrameRender = false;

 private:
  // Only chunks with a changed matrix or local box get new world boxes.
  ecs::Query<ecs::LocalToWorld, RenderBounds, RenderBoundsWorld, RenderBoundsWorldChunk,
             ecs::Changed<ecs::LocalToWorld, RenderBounds>>
      groupToTransform_;
  ecs::Query<RenderSharedData, ecs::LocalToWorld, RenderBoundsWorld, RenderBoundsWorldChunk> groupToCulling_;
  ecs::Query<RenderFrustumPlanes, RenderConstantBuffer, RenderChunk, RenderLocalToWorld> groupToCommand_;
};

}  // namespace Nerq
