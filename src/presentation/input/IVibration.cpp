/*
 * Sends a haptic pattern to the registered IVibration or, when there is none, plays the host's
 * plain vibration, which is the same for each type.
 */
#include "presentation/input/IVibration.h"

#include "engine/core/Engine.h"
#include "engine/host/Haptics.h"

namespace Kestrova {

engine::Handle<IVibration>& IVibration::instance() { return engine::Global<engine::Handle<IVibration>>(); }

void VibrateUtility::Apply(VibrationType type) {
  if (IVibration* vibration = IVibration::instance().get()) {
    vibration->Apply(type);
  } else {
    engine::Get<engine::Haptics>().Play(engine::Vibration::Plain);
  }
}

}  // namespace Kestrova
