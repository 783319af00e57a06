/*
 * Keeps one list of enabled listeners and one flag for the whole engine, and raises an event on
 * every listener when the flag flips or a revival is announced.
 */
#include "presentation/players/PlayerEvents.h"

#include "engine/core/Type.h"

namespace Kestrova {
namespace {

struct Listeners {
  std::vector<engine::Handle<PlayerEvents>> instances;
  bool isActive = false;
};

}  // namespace

void PlayerEvents::Describe(engine::Type<PlayerEvents>& type) {
  type.Field("_onEnable", &PlayerEvents::_onEnable)
      .Field("_onDisable", &PlayerEvents::_onDisable)
      .Field("_onRespawn", &PlayerEvents::_onRespawn);
}

bool PlayerEvents::isActive() { return engine::Global<Listeners>().isActive; }

void PlayerEvents::set_isActive(bool value) {
  // Repeated calls with the same value raise nothing.
  if (value == isActive()) return;
  RaiseAll(value ? &PlayerEvents::_onEnable : &PlayerEvents::_onDisable);
  // Stored after the events, so a listener that asks isActive() meanwhile still gets the old
  // value.
  engine::Global<Listeners>().isActive = value;
}

void PlayerEvents::RaiseAll(engine::Event<> PlayerEvents::*event) {
  // A copy, because a listener may enable or disable others and so change the list during the
  // loop.
  const auto snapshot = engine::Global<Listeners>().instances;
  for (const auto& instance : snapshot) ((*instance).*event).Invoke();
}

void PlayerEvents::OnEnable() {
  auto& listeners = engine::Global<Listeners>();
  if (listeners.instances.empty()) listeners.isActive = true;
  listeners.instances.push_back(this);
}

void PlayerEvents::OnDisable() { std::erase(engine::Global<Listeners>().instances, engine::Handle(this)); }

}  // namespace Kestrova
