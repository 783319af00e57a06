/*
 * Keeps a list of playing channels, oldest first, and adds them up block by block. One mutex
 * covers the list and the master volume, as `Mix` runs on another thread than the calls that
 * change them. Stopping only marks a channel: the next `Mix` fades it to silence over its block
 * and then drops it.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Leaves ordinary levels untouched and bends the loudest peaks toward full scale instead of clipping them.
float Limit(float sample) {
  constexpr float kKnee = 0.7f;
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  // The curve leaves the knee with slope 1, so there is no corner: 1.0 becomes about 0.93, and no
  // input gets past 1.
  return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

void Mixer::Play(Voice voice) {
  const std::scoped_lock lock(mutex_);
  // Makes room before the voice is added, so it can never push itself out.
  MakeRoomFor(voice);
  const float level = voice.volume * masterVolume_;
  channels_.push_back({std::move(voice), level});
}

void Mixer::MakeRoomFor(const Voice& voice) {
  const auto stopOldestBeyond = [&](int limit, auto counts) {
    // Loops neither count nor give way, and neither do channels already fading.
    auto rivals = channels_ | std::views::filter([&](const Channel& channel) {
                    return !channel.stopping && !channel.voice.loop && counts(channel.voice);
                  });
    // New channels go to the back and erasing keeps the order, so the front is the oldest. With a
    // limit of 4, the fourth rival gives way and the newcomer takes its place.
    if (std::ranges::distance(rivals) >= limit) rivals.front().stopping = true;
  };
  stopOldestBeyond(kMaxVoicesOfOneClip, [&](const Voice& other) { return other.waveform == voice.waveform; });
  stopOldestBeyond(kMaxVoices, [](const Voice&) { return true; });
  // A voice that was never heard needs no fade.
  std::erase_if(channels_, [](const Channel& channel) { return channel.stopping && channel.voice.position <= 0; });
}

void Mixer::Stop(std::int32_t owner) {
  const std::scoped_lock lock(mutex_);
  for (Channel& channel : channels_) channel.stopping |= channel.voice.owner == owner;
}

void Mixer::SetVolume(std::int32_t owner, float volume) {
  const std::scoped_lock lock(mutex_);
  for (Channel& channel : channels_) {
    if (channel.voice.owner == owner) channel.voice.volume = volume;
  }
}

void Mixer::SetMasterVolume(float volume) {
  const std::scoped_lock lock(mutex_);
  masterVolume_ = volume;
}

void Mixer::Mix(std::span<glm::vec2> frames) {
  std::ranges::fill(frames, glm::vec2(0));
  {
    const std::scoped_lock lock(mutex_);
    for (Channel& channel : channels_) {
      if (!MixChannel(channel, frames)) channel.stopping = true;
    }
    std::erase_if(channels_, [](const Channel& channel) { return channel.stopping; });
  }
  for (glm::vec2& frame : frames) frame = {Limit(frame.x), Limit(frame.y)};
}

bool Mixer::MixChannel(Channel& channel, std::span<glm::vec2> frames) const {
  Voice& voice = channel.voice;
  if (!voice.waveform->isReady) {
    // The delay runs down while the waveform is being made, but stops at 0 so that no beginning is
    // lost: -1000 becomes -488 after 512 frames, then 0.
    voice.position = std::min(voice.position + frames.size(), 0.0);
    return true;
  }
  const std::vector<float>& samples = voice.waveform->samples;
  if (samples.empty()) return false;
  const float wanted = channel.stopping ? 0 : voice.volume * masterVolume_;
  const float glide = (wanted - channel.level) / frames.size();

  for (glm::vec2& frame : frames) {
    if (voice.position >= samples.size()) {
      if (!voice.loop) return false;
      // Keeps the fraction past the end, so a loop at an odd pitch does not drift.
      voice.position = std::fmod(voice.position, samples.size());
    }
    if (voice.position >= 0) {
      const auto index = static_cast<std::size_t>(voice.position);
      const float between = voice.position - index;
      // Blends neighbouring samples: position 10.25 takes three quarters of sample 10 and a
      // quarter of 11. The last sample's neighbour is the first, which closes a loop.
      frame += voice.gain * (channel.level * glm::mix(samples[index], samples[(index + 1) % samples.size()], between));
    }
    // Silence passes at one sample a frame, so the pitch does not change the delay.
    voice.position += voice.position < 0 ? 1 : voice.pitch;
    channel.level += glide;
  }
  // Sets the exact value, since the small steps add up with rounding errors.
  channel.level = wanted;
  return true;
}

}  // namespace engine
