#pragma once

#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// Shows the battle HUD's super-weapon springboard marker once per device, as a first-time hint. Its operations are
/// bound in the scene; without the markers' manager they only keep the record.
class Mini_Guide_SuperWeapon final : public engine::Behaviour {
 public:
  /// An integer of the preference store: 1 once the hint was shown.
  static constexpr char MINI_GUIDE_SUPERWEAPON[] = "MINI_GUIDE_SUPERWEAPON";

  static void Describe(engine::Type<Mini_Guide_SuperWeapon>& type);

  /// Switches the super-weapon marker on, the first time on this device only.
  void Show();
  /// Switches the super-weapon marker on, every time.
  void ShowGuide();

 private:
  /// Switches the marker off, whether or not this guide showed it.
  void OnDestroy() override;
};

}  // namespace Kestrova
