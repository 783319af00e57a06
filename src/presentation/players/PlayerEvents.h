#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// Lets a scene hear, while this is enabled, of the hero's defeat, return and revivals.
class PlayerEvents final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<PlayerEvents>& type);

  /// False from a defeat until the next hero appears. The first listener of a scene makes it true, without an event.
  static bool isActive();
  static void set_isActive(bool value);

  static void Respawn() { RaiseAll(&PlayerEvents::_onRespawn); }

  engine::Event<> _onEnable, _onDisable, _onRespawn;

 private:
  static void RaiseAll(engine::Event<> PlayerEvents::*event);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kestrova
