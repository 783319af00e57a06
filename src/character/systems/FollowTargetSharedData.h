#pragma once

#include "character/components/FollowTarget.h"
#include "engine/ecs/ParallelQueue.h"
#include "engine/ecs/System.h"
#include "engine/physics/dynamics/Motion.h"

namespace Kestrova {

/// The followers that move in the fixed step: characters that are switched on, and other moving bodies.
using FixedStepFollowers =
    ecs::Any<physics::CharacterBody, ecs::All<physics::Velocity, ecs::None<ecs::Present<physics::CharacterBody>>>>;
/// The followers that move once a frame: plain transforms.
using FrameFollowers = ecs::None<physics::Velocity, ecs::Present<physics::CharacterBody>>;

/// Gives riders their parent's velocity, and followers with a path the velocity to its next point. Each follow system
/// runs it for the kind of follower that it moves.
template <class Followers>
class FollowTargetSharedData {
 public:
  void Update(const ecs::Context& context);

 private:
  struct Placement {
    ecs::Entity rider;
    ecs::LocalTransform transform;
  };

  void ComputeParents(const ecs::Context& context);
  void ApplyBeziers(const ecs::Context& context);

  ecs::Query<Followers, FollowTargetParent, FollowTargetParentMotion, FollowTargetVelocity> riders_;
  ecs::Query<Followers, ecs::LocalTransform, BezierControlPoint, BezierSpeed, BezierDistance, FollowTargetVelocity>
      paths_;
  /// Made after the job, in which a rider's transform may be read as that of another's parent.
  ecs::ParallelQueue<Placement> placements_;
};

}  // namespace Kestrova
