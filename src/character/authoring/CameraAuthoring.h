#pragma once

#include <vector>

#include "character/components/OrbitCamera.h"
#include "engine/ecs/Baker.h"

namespace Kestrova {

/// Makes the scene's camera go wherever this entity does.
struct MainEntityCameraAuthoring {
  void Bake(ecs::Baker& baker) const;
};

/// On a character: names the entity that an orbit camera circles in its place.
struct CameraTargetAuthoring {
  static void Describe(engine::Type<CameraTargetAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  ecs::Entity Target;
};

/// An orbit camera, which starts out looking along +Z.
struct OrbitCameraAuthoring : OrbitCamera {
  static void Describe(engine::Type<OrbitCameraAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  float StartDistance = 5;
  /// With no layers, nothing obstructs.
  physics::Layers BelongsTo;
  physics::Layers CollidesWith;
  int GroupIndex = 0;
  std::vector<ecs::Entity> IgnoredEntities;
};

}  // namespace Kestrova
