#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/Waveform.h"

namespace engine {

/// Sums the sounds that are playing into stereo frames. The device's thread mixes while the main thread starts and
/// stops sounds.
class Mixer {
 public:
  /// A horde asks for far more sounds than an ear can tell apart: beyond these, the oldest one gives way.
  static constexpr int kMaxVoices = 32;
  static constexpr int kMaxVoicesOfOneClip = 4;

  /// One sound being played.
  struct Voice {
    /// The voice waits at its start until this is ready.
    std::shared_ptr<const Waveform> waveform;
    /// Left and right.
    glm::vec2 gain{1};
    float pitch = 1;
    bool loop = false;
    /// In samples; a negative position is silence before the sound begins.
    double position = 0;
    /// The id by which the voice is stopped or given another volume, and that volume.
    std::int32_t owner = 0;
    float volume = 1;
  };

  void Play(Voice voice);
  /// Fades the owner's voices out over the next block, so that they end without a click.
  void Stop(std::int32_t owner);
  void SetVolume(std::int32_t owner, float volume);
  void SetMasterVolume(float volume);

  /// Overwrites `frames` with the next stretch of sound, which always lies within -1..1.
  void Mix(std::span<glm::vec2> frames);

 private:
  struct Channel {
    Voice voice;
    /// The volume at the end of the last block, from which the next block glides to the wanted one.
    float level = 0;
    bool stopping = false;
  };

  void MakeRoomFor(const Voice& voice);
  /// Answers whether the channel has more to play.
  bool MixChannel(Channel& channel, std::span<glm::vec2> frames) const;

  std::mutex mutex_;
  std::vector<Channel> channels_;
  float masterVolume_ = 1;
};

}  // namespace engine
