#pragma once

#include <vector>

#include "engine/ecs/Baker.h"
#include "presentation/components/Instance.h"

namespace Kestrova {

/// Gives an entity a scene object, and lets it take messages.
struct InstanceAuthoring {
  static void Describe(engine::Type<InstanceAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  engine::FixedString32 name;

  /// Spawned where the scene object stands when the entity is destroyed.
  std::vector<ecs::TemplateRef> prefabs;

  /// The entity whose messages the scene object also receives.
  ecs::Entity messageParent;
};

}  // namespace Kestrova
