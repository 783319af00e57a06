#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/core/FixedString.h"
#include "engine/core/Object.h"
#include "engine/ecs/Component.h"
#include "engine/ecs/Entity.h"

namespace engine::ecs {
class Baker;
}

namespace Kestrova {

/// Follows the trail of a target that it claims, facing the way the target moves.
struct Mini_LookAtTargetComponent {
  static void Describe(engine::Type<Mini_LookAtTargetComponent>& type);

  /// Null until claimed.
  ecs::Entity entity;
  /// Where the target was in the previous frame; zero before the first.
  glm::vec3 position;

  static constexpr std::array kEntityFields{&Mini_LookAtTargetComponent::entity};
};

/// Something that a looker may claim; each is claimed once.
struct Mini_LookAtTargetFlagComponent {
  static void Describe(engine::Type<Mini_LookAtTargetFlagComponent>& type);

  bool isHasEntity = false;
};

/// On a character or below it: faces it the camera's way for a while, and then switches itself off.
struct Mini_LookAtCamera {
  float time = 0;
  float resetTime = 0;
  /// Seconds counted while switched on.
  float timer = 0;

  static constexpr auto kKind = ecs::kToggle;
};

struct Mini_LookAtCameraAuthoring {
  static void Describe(engine::Type<Mini_LookAtCameraAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  float _time = 0;
};

/// On a bullet: keeps its emitter from turning to its target while the bullet is young.
struct Mini_DontLookAtTargetComponent {
  static void Describe(engine::Type<Mini_DontLookAtTargetComponent>& type);

  /// Posted on the emitter in the bullet's first step, when `isCanPlayAnimation` is set.
  engine::FixedString128 startMessageName;
  engine::Handle<engine::Object> startMessageValue;
  float time = 0;
  float timer = 0;
  bool isCanPlayAnimation = false;
};

}  // namespace Kestrova
