#pragma once

#include <span>

#include "engine/audio/AudioSource.h"

namespace Nerq {

/// Plays a clip wherever a particle of its object's system enters a trigger.
class ParticleAudioTrigger final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<ParticleAudioTrigger>& type);

  std::shared_ptr<engine::AudioClip> clip;
  /// Cloned for each particle, for as long as the clip lasts. May be empty.
  engine::Handle<engine::AudioSource> style;

 private:
  void OnCreate() override;
  void OnParticleTrigger(std::span<const glm::vec3> positions);
  void PlayOnStyle(glm::vec3 position) const;
};

}  // namespace Nerq
