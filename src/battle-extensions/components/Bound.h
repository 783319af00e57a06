#pragma once

#include <glm/glm.hpp>

#include "engine/core/FixedString.h"
#include "engine/core/Object.h"
#include "engine/ecs/Entity.h"

namespace engine::ecs {
class Baker;
}

namespace Kestrova {

/// Where a bouncing character is in its flight.
struct MiniBoundComponent {
  /// The velocity of its last update in the air.
  glm::vec3 lastDetialVelocity;
  bool isSkyToGround = false;
  /// The air set of bullet layers is in force.
  bool isAddLayerMask = false;
  /// The top of the arc has been announced.
  bool hasAddMessage = false;
};

/// Makes a character bounce on landing, with bullet layers of its own while it is high.
struct MiniBoundReadOnlyComponent {
  static void Describe(engine::Type<MiniBoundReadOnlyComponent>& type);
  /// Also adds the state and a message buffer.
  void Bake(ecs::Baker& baker) const;

  /// The share of the landing speed with which it leaves again.
  float coefficient = 0;
  /// Landings slower than this end the bouncing.
  float unActionValue = 0;
  /// Above this height the air set is taken.
  float moreHeight = 0;
  /// The bits kept in the air, and those kept on the ground.
  int layerMastAddValue = 0;
  int layerMastCutValue = 0;
  engine::FixedString128 spEffectOpenName;
  engine::Handle<engine::Object> spEffectOpenValue;
  engine::FixedString128 spEffectCloseName;
  engine::Handle<engine::Object> spEffectCloseValue;
};

}  // namespace Kestrova
