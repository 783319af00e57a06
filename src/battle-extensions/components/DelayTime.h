#pragma once

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/ecs/Entity.h"
#include "engine/physics/collision/Layers.h"

namespace engine::ecs {
class Baker;
}

namespace Kestrova {

/// A projectile that hangs still, turned toward the hero, and then flies straight.
struct Mini_DelayTimeComponent {
  /// Seconds before the launch.
  float time = 0;
  float speed = 0;
  float timer = 0;
  /// The velocity that it had when first handled.
  glm::vec3 position;
  /// Of the launch; zero until it has aimed.
  glm::vec3 dir;
  /// The layers of the hero's body that it aims at, and how far it looks.
  int layerMask = 0;
  float maxDistance = 0;
  /// Aims again in each frame of the wait.
  bool isTurnHead = false;
  /// Flies where it faces.
  bool isForward = false;
};

struct Mini_DelayTimeAuthoring {
  static void Describe(engine::Type<Mini_DelayTimeAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  float _time = 0;
  float _speed = 0;
  physics::Layers _layerMask = physics::kAllLayers;
  float _maxDistance = 0;
  bool _isTurnHead = false;
  /// Needs `_time` 0.
  bool _isForward = false;
};

}  // namespace Kestrova
