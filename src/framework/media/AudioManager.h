#pragma once

#include "framework/media/AudioComponent.h"

namespace Nerq {

/// Publishes audio components under their objects' names while it is enabled. Names are shared by all managers.
class AudioManager final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<AudioManager>& type);

  /// Null when none is published.
  static AudioComponent* Find(const std::string& name);

  /// Left empty, those of its object and descendants.
  std::vector<engine::Handle<AudioComponent>> _audios;

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// The names that this manager got; one refused for a duplicate must leave that name to its owner.
  std::vector<std::string> published_;
};

/// Plays the sounds of the published component that bears its own object's name.
class AudioController final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<AudioController>& type);

  void Play(int index) const;
};

}  // namespace Nerq
