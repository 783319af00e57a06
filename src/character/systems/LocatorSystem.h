#pragma once

#include "character/components/Locator.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"

namespace Kestrova {

/// Starts the locators' actions as they fall due, and makes their moves.
class LocatorSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  using Locators = ecs::All<ecs::LocalToWorld, LocatorDefinitionData, LocatorTime>;

  // A move must be seen to its end before the next action may overwrite it.
  ecs::Query<Locators, LocatorStatus, LocatorSpeed, ecs::Present<LocatorVelocity>, ecs::None<LocatorVelocity>> waiting_;
  ecs::Query<Locators, LocatorVelocity, ecs::LocalTransform> moving_;
};

}  // namespace Kestrova
