#pragma once

#include <atomic>
#include <vector>

namespace engine {

/// Frames a second, of every clip and of the output.
inline constexpr int kSampleRate = 44100;

/// One channel of sound. The samples belong to whoever makes them until `isReady`, and never change after that.
struct Waveform {
  std::vector<float> samples;
  std::atomic<bool> isReady = false;
};

}  // namespace engine
