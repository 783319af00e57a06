#pragma once

#include "engine/scene/Behaviour.h"
#include "presentation/input/IVibration.h"

namespace Kestrova {

/// Plays the game's vibrations on the device's haptics.
class DeviceVibration final : public engine::Behaviour, public IVibration {
 public:
  void Apply(VibrationType type) override;

 private:
  void OnEnable() override { instance() = this; }
};

}  // namespace Kestrova
