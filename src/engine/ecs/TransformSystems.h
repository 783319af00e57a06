#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"

namespace engine::ecs {

/// Rebuilds the Child buffers from the Parent links.
class ParentSystem final : public System {
 public:
  void OnUpdate(Context& context) override;

 private:
  Query<Child, WithDisabled> parents_;
  Query<Parent, WithDisabled> children_;
};

/// Computes LocalToWorld: for the roots that moved, then down every hierarchy.
class WorldMatrixSystem final : public System {
 public:
  void OnUpdate(Context& context) override;

 private:
  Query<LocalTransform, LocalToWorld, None<Parent>, Unclaimed<LocalToWorld>,
        Changed<LocalTransform, PostTransformMatrix>>
      movedRoots_;
  Query<LocalToWorld, Child, None<Parent>> hierarchies_;
};

}  // namespace engine::ecs
