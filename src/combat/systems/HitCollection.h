#pragma once

#include "combat/components/SimulationEvent.h"
#include "combat/systems/EffectFrame.h"
#include "engine/ecs/Query.h"

namespace Kestrova {

/// The first half of the EffectSystem: walks each effect through its phases and records its hits on the targets.
class HitCollection {
 public:
  void Run(const EffectFrame& frame);

 private:
  class Collect;

  // What another worker may be reading or writing meanwhile is queued, and done after the job.
  struct Push {
    ecs::Entity character;
    glm::vec3 impulse;
  };
  struct Post {
    ecs::Entity receiver;
    Message message;
  };
  struct Impact {
    ecs::Entity effect;
    engine::Pose pose;
  };

  void Clear(const EffectFrame& frame) const;
  void ApplyQueued(ecs::World& world);

  ecs::Query<EffectStatusTarget, ecs::Present<SimulationEvent>> groupToClear_;
  ecs::Query<EffectDefinitionData, EffectStatus, ecs::Present<EffectStatusTarget>,
             ecs::Any<EffectPrefab, SimulationEvent>>
      groupToCollect_;
  ecs::ParallelQueue<Push> pushes_;
  ecs::ParallelQueue<Post> posts_;
  ecs::ParallelQueue<Impact> impacts_;
};

}  // namespace Kestrova
