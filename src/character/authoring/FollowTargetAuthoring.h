#pragma once

#include <vector>

#include "character/components/FollowTarget.h"
#include "engine/ecs/Baker.h"

namespace Kestrova {

/// A follower. Without an entity it waits for one from FollowPlayer, LookAtAndFollow or the emitter that fires it.
struct FollowTargetAuthoring : FollowTarget {
  static void Describe(engine::Type<FollowTargetAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  /// Ascending pairs of a distance and the speed from there on.
  std::vector<glm::vec2> distances;
  float speedScale = 1;
};

/// A curved path from where an entity starts to the point that it follows.
struct BezierAuthoring {
  static void Describe(engine::Type<BezierAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  /// The share of the path that is covered in a second.
  float speed = 1;
  std::vector<glm::vec3> points;
  /// Where the path ends while nothing is followed.
  glm::vec3 target;
};

}  // namespace Kestrova
