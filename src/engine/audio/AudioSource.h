#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace engine {

/// Plays clips while it is enabled, and falls silent when it is not. Sound runs in real time, whatever the time scale.
class AudioSource final : public Behaviour {
 public:
  static void Describe(Type<AudioSource>& type);

  /// True while anything it began has time left, one-shots and scheduled plays included.
  bool isPlaying() const;

  float volume() const { return volume_; }
  /// Also changes what is playing.
  void set_volume(float volume);

  /// Plays `clip` from its start, in place of whatever was playing.
  void Play();
  /// The same, once `Time::realNow` reaches `time`. A time in the past plays at once.
  void PlayScheduled(double time);
  /// Plays a clip on top of whatever is playing.
  void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
  void Stop();

  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool playOnEnable = false;
  /// Whether it is heard from where its object is as each sound begins, or alike everywhere.
  bool spatial = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void PlayWired(const AudioClip* oneShot) { PlayOneShot(oneShot); }
  void Begin(const AudioClip* played, float volumeScale, bool isLooped, float delaySeconds);

  float volume_ = 1;
  /// Kept on the frame clock instead of asking the mixer, so that a run repeats with or without a device.
  double endTime_ = 0;
};

/// The ear, usually on the camera: the one enabled last hears the sounds that have a position.
class AudioListener final : public Behaviour {
 public:
  static void Describe(Type<AudioListener>& type);

  /// How loud a sound at a point is, left and right. Without a listener it is at full volume.
  static glm::vec2 GainFrom(glm::vec3 point);

  /// Sounds are at full volume up to this distance, and fall off beyond it.
  float nearDistance = 20;

 private:
  void OnEnable() override;
};

}  // namespace engine
