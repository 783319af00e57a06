#pragma once

#include "engine/core/Object.h"

namespace Kestrova {

enum class VibrationType { Pop, Peek, Nope };

/// The device's three short haptic patterns. Play them through VibrateUtility.
class IVibration {
 public:
  static engine::Handle<IVibration>& instance();

  virtual void Apply(VibrationType type) = 0;

 protected:
  ~IVibration() = default;
};

namespace VibrateUtility {

/// Falls back on the plain vibration while there is no IVibration.
void Apply(VibrationType type);

}  // namespace VibrateUtility

}  // namespace Kestrova
