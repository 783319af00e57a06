/*
 * Subscribes to its object's particle system on creation and plays one sound for each position
 * that the system reports.
 */
#include "framework/media/ParticleAudioTrigger.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/Audio.h"
#include "engine/core/Type.h"

namespace Nerq {

void ParticleAudioTrigger::Describe(engine::Type<ParticleAudioTrigger>& type) {
  type.Field("clip", &ParticleAudioTrigger::clip).Field("style", &ParticleAudioTrigger::style);
}

void ParticleAudioTrigger::OnCreate() {
  auto* particles = object().Get<engine::ParticleSystem>();
  if (particles) particles->onTriggerEntered.Add(this, &ParticleAudioTrigger::OnParticleTrigger);
}

void ParticleAudioTrigger::OnParticleTrigger(std::span<const glm::vec3> positions) {
  for (const glm::vec3& position : positions) {
    // The style wins when both are set, and it is used even without a clip.
    if (style) {
      PlayOnStyle(position);
    } else if (clip) {
      engine::Get<engine::Audio>().PlayAtPoint(*clip, position);
    }
  }
}

void ParticleAudioTrigger::PlayOnStyle(glm::vec3 position) const {
  engine::AudioSource& voice = engine::Clone(*style, nullptr);
  voice.clip = clip;
  voice.transform().set_position(position);
  // Clip and place are set before the clone is switched on, so it does not start with those of the
  // style.
  voice.object().SetActive(true);
  voice.Play();
  // The clone is destroyed after the clip's length, or with no delay when there is no clip.
  voice.object().Destroy(clip ? clip->length() : 0);
}

}  // namespace Nerq
