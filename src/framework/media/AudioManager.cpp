/*
 * Keeps one global map from names to audio components, filled by the managers that are enabled.
 * OnEnable publishes components and notes the names it got, and OnDisable takes those back.
 * AudioController searches the map at each play, so it needs no reference to the component and may
 * exist before it.
 */
#include "framework/media/AudioManager.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "framework/ContainerError.h"

namespace Nerq {
namespace {

struct Published {
  std::map<std::string, engine::Handle<AudioComponent>> audios;
};

}  // namespace

void AudioManager::Describe(engine::Type<AudioManager>& type) { type.Field("_audios", &AudioManager::_audios); }

AudioComponent* AudioManager::Find(const std::string& name) {
  const auto& audios = engine::Global<Published>().audios;
  const auto found = audios.find(name);
  // The entry may hold an empty handle, so a name that is found can still give null.
  return found == audios.end() ? nullptr : found->second.get();
}

void AudioManager::OnEnable() {
  // What is found here stays in the list, so components added after that are not picked up by a
  // later enabling.
  if (_audios.empty()) {
    for (AudioComponent* audio : object().GetAllInChildren<AudioComponent>()) _audios.push_back(audio);
  }
  if (_audios.empty()) return engine::LogError("Empty Audio Manager {}", name());

  for (const engine::Handle<AudioComponent>& audio : _audios) {
    if (!audio) continue;
    if (!engine::Global<Published>().audios.try_emplace(audio->name(), audio).second) {
      throw ContainerError(ContainerError::Kind::DuplicateKey, "Two audio components are named " + audio->name());
    }
    // Noted only after success and under the name used then, so OnDisable erases the right entry
    // even if the object is renamed.
    published_.push_back(audio->name());
  }
}

void AudioManager::OnDisable() {
  for (const std::string& audioName : std::exchange(published_, {}))
    engine::Global<Published>().audios.erase(audioName);
}

void AudioController::Describe(engine::Type<AudioController>& type) { type.Method("Play", &AudioController::Play); }

void AudioController::Play(int index) const {
  if (const AudioComponent* audio = AudioManager::Find(name())) audio->Play(index);
}

}  // namespace Nerq
