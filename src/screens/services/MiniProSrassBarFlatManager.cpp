#include "screens/services/MiniProSrassBarFlatManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "framework/ui/progress/Progressbar.h"

namespace Kestrova {

void MiniProSrassBarFlatManager::Describe(engine::Type<MiniProSrassBarFlatManager>& type) {
  type.Field("bar", &MiniProSrassBarFlatManager::bar)
      .Field("start", &MiniProSrassBarFlatManager::start)
      .Field("speed", &MiniProSrassBarFlatManager::speed)
      .Method("SetBarValue", &MiniProSrassBarFlatManager::SetBarValue)
      .Method("SetBarSpeed", &MiniProSrassBarFlatManager::SetBarSpeed);
}

void MiniProSrassBarFlatManager::SetBarValue(float value) {
  if (bar) bar->set_value(std::clamp(value, 0.0f, 1.0f));
}

void MiniProSrassBarFlatManager::SetBarSpeed(float seconds) {
  speed = std::abs(seconds) > std::numeric_limits<float>::epsilon() ? 1 / seconds : 0;
  start = true;
}

void MiniProSrassBarFlatManager::OnUpdate() {
  if (!start || !bar) return;
  const float value = std::clamp(bar->value() + speed * engine::Time::delta(), 0.0f, 1.0f);
  bar->set_value(value);
  // A bar ignores a change too small to see, so it may keep a hair short of the end: what was asked for decides.
  if ((value >= 1 && speed > 0) || (value <= 0 && speed < 0)) start = false;
}

}  // namespace Kestrova
