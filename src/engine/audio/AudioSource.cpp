/*
 * Starts and stops an object's sounds through `Audio`, and works out how loud a point is for the
 * listener. Every start goes through `Begin`, which also moves `endTime_` on, so `isPlaying` needs
 * only the clock.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace engine {

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Field("spatial", &AudioSource::spatial)
      .Field("volume", &AudioSource::volume_)
      .Method("volume", &AudioSource::set_volume)
      .Method("Play", &AudioSource::Play)
      .Method("PlayOneShot", &AudioSource::PlayWired)
      .Method("Stop", &AudioSource::Stop);
}

bool AudioSource::isPlaying() const { return Time::realNow() < endTime_; }

void AudioSource::set_volume(float volume) {
  volume_ = Clamp01(volume);
  Get<Audio>().SetVolume(*this, volume_);
}

void AudioSource::Play() { PlayScheduled(0); }

void AudioSource::PlayScheduled(double time) {
  // Affects only voices already begun, so the old sound fades while the new one starts.
  Stop();
  Begin(clip.get(), 1, loop, std::max(0.0, time - Time::realNow()));
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) { Begin(oneShot, volumeScale, false, 0); }

void AudioSource::Stop() {
  Get<Audio>().Stop(*this);
  endTime_ = 0;
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Begin(const AudioClip* played, float volumeScale, bool isLooped, float delaySeconds) {
  if (!played || !isActiveAndEnabled()) return;
  // Sounds overlap, so the latest end counts: a 1-second one-shot begun 1 second into a 3-second
  // clip leaves the end at 3. A loop sets it to infinity until `Stop`.
  endTime_ = std::max(endTime_, Time::realNow() + (isLooped ? kInfinity : delaySeconds + played->length()));
  Get<Audio>().Play(*played, {.owner = this,
                              .volume = volume_,
                              .volumeScale = volumeScale,
                              .loop = isLooped,
                              .delaySeconds = delaySeconds,
                              .position = spatial ? std::optional(transform().position()) : std::nullopt});
}

void AudioListener::Describe(Type<AudioListener>& type) { type.Field("nearDistance", &AudioListener::nearDistance); }

glm::vec2 AudioListener::GainFrom(glm::vec3 point) {
  const Handle<AudioListener> listener = Global<Handle<AudioListener>>();
  // A disabled listener does not hand its role back to one enabled earlier; sounds then play at
  // full gain.
  if (!listener || !listener->isActiveAndEnabled()) return glm::vec2(1);

  const glm::vec3 offset = point - listener->transform().position();
  const float side = glm::dot(NormalizeSafe(offset), listener->transform().right());
  // Only the far ear is turned down by the side, as the near one is cut off at 1. With
  // `nearDistance` 20, a point 40 away straight to the right gives 0 on the left and 0.5 on the
  // right.
  return glm::vec2(Clamp01(1 - side), Clamp01(1 + side)) * Clamp01(listener->nearDistance / glm::length(offset));
}

void AudioListener::OnEnable() { Global<Handle<AudioListener>>() = this; }

}  // namespace engine
