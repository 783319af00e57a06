#pragma once

#include "engine/ecs/System.h"
#include "presentation/rendering/components/RenderBounds.h"

namespace Nerq {

/// Gives whatever has local bounds a world box, and its chunk a tree.
class RenderInstanceBoundsSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context&) override {
    withoutBox_.AddToAll(RenderBoundsWorld());
    withoutTree_.AddToAll(RenderBoundsWorldChunk());
  }

 private:
  ecs::Query<RenderBounds, ecs::None<RenderBoundsWorld>> withoutBox_;
  ecs::Query<RenderBoundsWorld, ecs::None<RenderBoundsWorldChunk>> withoutTree_;
};

}  // namespace Nerq
