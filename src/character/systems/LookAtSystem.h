#pragma once

#include "character/components/FollowTarget.h"
#include "character/components/LookAt.h"
#include "engine/ecs/ParallelQueue.h"
#include "engine/ecs/System.h"

namespace Kestrova {

/// Lets each looker choose its target anew, preferring the one it has, and makes it face or follow that.
class LookAtSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  struct Turn {
    ecs::Entity entity;
    glm::quat rotation;
  };

  struct Chase {
    ecs::Entity entity;
    FollowTarget target;
    bool isOn = false;
  };

  static Chase ChaseOf(const ecs::World& world, ecs::Entity entity, const LookAtAndFollow& band,
                       const physics::Hit& hit);

  ecs::Query<LookAt, LookAtTarget, ecs::LocalTransform> lookers_;
  // Lookers read the transforms and follow targets of their owners, so those change only after the job.
  ecs::ParallelQueue<Turn> turns_;
  ecs::ParallelQueue<Chase> chases_;
};

}  // namespace Kestrova
