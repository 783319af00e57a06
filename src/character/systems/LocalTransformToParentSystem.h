#pragma once

#include "character/components/LocalTransformToParent.h"
#include "combat/components/Bullet.h"
#include "engine/ecs/ParallelQueue.h"
#include "engine/ecs/System.h"

namespace Kestrova {

/// Notes where each new LocalTransformToParent starts.
class LocalTransformToParentInitSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<ecs::LocalTransform, LocalTransformToParent, ecs::Present<LocalTransformToParentStatus>,
             ecs::None<LocalTransformToParentStatus>>
      unknown_;
};

/// Hands what curves did to descendants, and where bullets have flown, to their characters.
class LocalTransformToParentSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  struct Drag {
    ecs::Entity character;
    glm::vec3 position;
  };

  ecs::Query<ecs::LocalTransform, LocalTransformToParent, LocalTransformToParentStatus,
             ecs::Any<ecs::Parent, BulletEntity>>
      movers_;
  /// Made after the job, because several bullets may drag one emitter.
  ecs::ParallelQueue<Drag> drags_;
};

}  // namespace Kestrova
