#pragma once

#include <string>
#include <vector>

#include "engine/ui/Toggle.h"

namespace Kestrova {

/// Keeps on/off settings across runs. Each is on until the player switches it off.
class SettingManager final : public engine::Behaviour {
 public:
  /// One of its two events is raised at creation, and again on every change.
  struct ToggleSetting {
    static void Describe(engine::Type<ToggleSetting>& type);

    void Raise(bool isOn) const { (isOn ? onEnable : onDisable).Invoke(); }

    std::string name;
    engine::Handle<ui::Toggle> control;
    engine::Event<> onEnable, onDisable;
  };

  static void Describe(engine::Type<SettingManager>& type);

  void set_audioVolume(float volume);
  void set_vibration(bool isOn);

 private:
  void OnCreate() override;
  void OnStart() override;

  std::vector<ToggleSetting> _toggleSettings;
};

}  // namespace Kestrova
