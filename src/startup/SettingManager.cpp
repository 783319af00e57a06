#include "startup/SettingManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Type.h"
#include "engine/host/Haptics.h"
#include "engine/storage/Preferences.h"

namespace Kestrova {

void SettingManager::ToggleSetting::Describe(engine::Type<ToggleSetting>& type) {
  type.Required("name", &ToggleSetting::name)
      .Required("control", &ToggleSetting::control)
      .Field("onEnable", &ToggleSetting::onEnable)
      .Field("onDisable", &ToggleSetting::onDisable);
}

void SettingManager::Describe(engine::Type<SettingManager>& type) {
  type.Field("_toggleSettings", &SettingManager::_toggleSettings)
      .Method("audioVolume", &SettingManager::set_audioVolume)
      .Method("vibration", &SettingManager::set_vibration);
}

void SettingManager::set_audioVolume(float volume) { engine::Get<engine::Audio>().set_volume(volume); }

void SettingManager::set_vibration(bool isOn) { engine::Get<engine::Haptics>().isOn = isOn; }

void SettingManager::OnCreate() {
  for (const ToggleSetting& setting : _toggleSettings) {
    const std::string key = "SettingManager" + setting.name;
    const bool wasOn = engine::Get<engine::Preferences>().GetInt(key, 1) != 0;
    setting.Raise(wasOn);
    setting.control->set_isOn(wasOn);
    setting.control->onValueChanged.Add(this, [&setting, key](bool isOn) {
      engine::Get<engine::Preferences>().SetInt(key, isOn);
      setting.Raise(isOn);
    });
  }
}

}  // namespace Kestrova
