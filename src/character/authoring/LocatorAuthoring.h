#pragma once

#include "character/components/Locator.h"
#include "engine/ecs/Baker.h"

namespace Kestrova {

/// A scripted walk, with the areas and messages that its actions name by index.
struct LocatorAuthoring {
  static void Describe(engine::Type<LocatorAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  float speed = 1;
  float cooldown = 0;
  std::vector<engine::Bounds> areas;
  std::vector<LocatorDefinition::Action> actions;
  std::vector<LocatorMessage> messages;
};

}  // namespace Kestrova
