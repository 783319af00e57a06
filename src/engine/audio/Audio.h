#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

namespace engine {

class Mixer;

/// The game's sound. Until it has an output it is silent and synthesises nothing; the game cannot tell the difference.
class Audio {
 public:
  /// How a clip is played.
  struct Sound {
    /// The sounds of one owner are stopped and made louder or softer together, by `volume`.
    const Object* owner = nullptr;
    float volume = 1;
    float volumeScale = 1;
    bool loop = false;
    float delaySeconds = 0;
    /// With a position, it begins softer with its distance from the listener, and from its side.
    std::optional<glm::vec3> position;
  };

  Audio();
  ~Audio();

  /// Plays through the default device from now on. Without one, it logs a warning and stays silent.
  void OpenDevice();
  /// Has sounds go to a mixer from now on, for whoever wants to draw the samples from it.
  Mixer& StartMixing();
  /// Holds the device while the app is in the background.
  void SetPaused(bool isPaused);

  float volume() const { return volume_; }
  void set_volume(float volume);

  void Play(const AudioClip& clip, const Sound& sound);
  void PlayAtPoint(const AudioClip& clip, glm::vec3 position) { Play(clip, {.position = position}); }
  void Stop(const Object& owner);
  void SetVolume(const Object& owner, float volume);

 private:
  std::unique_ptr<Mixer> mixer_;
  std::uint32_t device_ = 0;
  float volume_ = 1;
  /// Apart from the game's generator, which must draw the same whether or not anything is heard.
  Random random_ = Random::FromIndex(0);
};

}  // namespace engine
