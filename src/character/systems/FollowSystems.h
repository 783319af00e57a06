#pragma once

#include "character/components/LookAt.h"
#include "character/systems/FollowTargetSharedData.h"

namespace Kestrova {

/// Points whatever is marked FollowPlayer at the hero.
class FollowPlayerSystem final : public ecs::System {
 public:
  FollowPlayerSystem();
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<FollowPlayer> followers_;
};

/// Hands followers' velocities to characters as their command, and to other bodies as their motion.
class FollowTargetSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  FollowTargetSharedData<FixedStepFollowers> sharedData_;
  ecs::Query<FixedStepFollowers, FollowTargetVelocity, ThirdPersonCharacterControl> characters_;
  ecs::Query<FixedStepFollowers, FollowTargetVelocity, physics::Velocity, ecs::LocalTransform,
             ecs::None<ThirdPersonCharacterControl>>
      bodies_;
};

/// Moves the followers that are plain transforms, then works out the velocities of all followers for the next frame.
class FollowTargetTransformSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  void ApplyTransforms(const ecs::Context& context) const;
  void ComputeVelocities(ecs::World& world) const;

  FollowTargetSharedData<FrameFollowers> sharedData_;
  ecs::Query<FrameFollowers, FollowTargetVelocity, ecs::LocalTransform> plain_;
  ecs::Query<FollowTarget, FollowTargetVelocity, ecs::LocalTransform> following_;
  ecs::Query<ecs::None<FollowTarget>, FollowTargetVelocity> resting_;
};

}  // namespace Kestrova
