/*
 * Translates the game's vibration type into the engine's and plays it, calling Init ahead of every
 * Play; a value outside the three cases plays nothing.
 */
#include "startup/platform/DeviceVibration.h"

#include "engine/core/Engine.h"
#include "engine/host/Haptics.h"

namespace Kestrova {

void DeviceVibration::Apply(VibrationType type) {
  auto& haptics = engine::Get<engine::Haptics>();
  haptics.Init();
  switch (type) {
    case VibrationType::Pop:
      return haptics.Play(engine::Vibration::Pop);
    case VibrationType::Peek:
      return haptics.Play(engine::Vibration::Peek);
    case VibrationType::Nope:
      return haptics.Play(engine::Vibration::Nope);
  }
}

}  // namespace Kestrova
