#pragma once

#include <vector>

#include "battle-extensions/components/Flight.h"
#include "engine/ecs/System.h"

namespace Kestrova {

/// Runs each flight through rising, hovering and coming down while the character's bullet layers switch it on.
class Mini_AntigravitySystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<Mini_AntigravityComponent> flights_;
};

/// The entities with a flight, as listed once a frame; the storage is kept from frame to frame.
class FlightList {
 public:
  /// The flights as they stand now.
  const std::vector<ecs::Entity>& Refresh();
  /// Whether some flight stands for the super weapon, which suspends the companions of the flight.
  bool HasSuper(const ecs::World& world) const;

 private:
  ecs::Query<Mini_AntigravityComponent> flights_;
  std::vector<ecs::Entity> entities_;
};

/// Multiplies a flight's hover time once, for an entity whose bullet layers match the factor's.
class Mini_BuildToHoverTimeSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<Mini_BuildToHoverTimeComponent, BulletLayerMask> factors_;
  FlightList flights_;
};

/// Scales a character's air speed while its flight hovers and comes down, and gives it back afterwards.
class Mini_SetParentSpeedSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<Mini_SetParentSpeedComponent> scalers_;
  FlightList flights_;
};

}  // namespace Kestrova
