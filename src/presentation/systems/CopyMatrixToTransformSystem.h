#pragma once

#include "engine/ecs/ParallelQueue.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"
#include "presentation/components/Instance.h"

namespace Kestrova {

/// Moves and turns each scene object to where its entity is. Its scale stays its own.
class CopyMatrixToTransformSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  struct Move {
    void Apply() const;

    engine::SceneObject* object;
    engine::Pose pose;
  };

  ecs::Query<CopyMatrixToTransformInstanceID, ecs::LocalToWorld> group_;
  ecs::ParallelQueue<Move> borrowed_;
};

}  // namespace Kestrova
