#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// Lets its object show the first time that it is switched on, on this device, and never again: a hint read in one run
/// stays read in the next.
class ShowOnce final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<ShowOnce>& type);

  /// Its mark in the preference store, "ShowOnce" and this.
  std::string key;

 private:
  void OnEnable() override;
};

}  // namespace Kestrova
