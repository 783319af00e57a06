#pragma once

#include "engine/scene/Behaviour.h"

namespace Nerq::UI {
class Progressbar;
}

namespace Kestrova {

/// Moves a bar towards full or empty at a steady rate. Its operations are bound to controls or animations.
class MiniProSrassBarFlatManager final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniProSrassBarFlatManager>& type);

  /// Sets the bar, clamped to [0, 1].
  void SetBarValue(float value);
  /// Starts the bar moving: up to full in that many seconds, or down to empty for a negative number. Zero holds it.
  void SetBarSpeed(float seconds);

  engine::Handle<Nerq::UI::Progressbar> bar;
  /// Whether the bar is moving.
  bool start = false;
  /// Change of the bar's value a second.
  float speed = 0;

 private:
  void OnUpdate() override;
};

}  // namespace Kestrova
