/*
 * Restores stored on/off settings and keeps them in step with their toggles. At creation each
 * setting raises the event for its stored state, so its effect applies before the controls are
 * touched. At start the toggles are set to match and then listened to; a change is stored and
 * raises the matching event. The volume and vibration setters are registered by name and are not
 * called directly here.
 */
#include "startup/SettingManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Type.h"
#include "engine/host/Haptics.h"
#include "engine/storage/Preferences.h"

namespace Kestrova {

void SettingManager::ToggleSetting::Describe(engine::Type<ToggleSetting>& type) {
  // Name and control are required because the code uses both without checking: the name forms the
  // storage key and the control is dereferenced at start. The events may be left out.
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

namespace {

// A setting named Music is stored under SettingManagerMusic. Renaming it loses the player's
// choice, and two settings of one name would share it.
std::string KeyOf(const SettingManager::ToggleSetting& setting) { return "SettingManager" + setting.name; }

bool WasOn(const SettingManager::ToggleSetting& setting) {
  // The default of 1 makes a setting that was never stored count as on.
  return engine::Get<engine::Preferences>().GetInt(KeyOf(setting), 1) != 0;
}

}  // namespace

void SettingManager::set_audioVolume(float volume) { engine::Get<engine::Audio>().set_volume(volume); }

void SettingManager::set_vibration(bool isOn) { engine::Get<engine::Haptics>().isOn = isOn; }

void SettingManager::OnCreate() {
  for (const ToggleSetting& setting : _toggleSettings) setting.Raise(WasOn(setting));
}

// The controls are set once their scene has loaded, which would otherwise have them take on their designed state.
void SettingManager::OnStart() {
  for (const ToggleSetting& setting : _toggleSettings) {
    // This comes before the listener is added, so restoring the state does not store it again or
    // raise its event a second time.
    setting.control->set_isOn(WasOn(setting));
    // The listener refers to the element inside _toggleSettings, so the vector must not be resized
    // or reassigned while listeners are attached.
    setting.control->onValueChanged.Add(this, [&setting](bool isOn) {
      engine::Get<engine::Preferences>().SetInt(KeyOf(setting), isOn);
      setting.Raise(isOn);
    });
  }
}

}  // namespace Kestrova
