/*
 * Turns a clip's layers into one buffer of samples on a worker, once, at the first request.
 * `Check` bounds the fields after loading, `length` derives the buffer's size from them, and
 * `Synthesise` renders the layers, adds the echoes and applies the volume.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace engine {

void AudioClip::Describe(Type<AudioClip>& type) {
  type.Required("layers", &AudioClip::layers)
      .Field("volume", &AudioClip::volume)
      .Field("tempo", &AudioClip::tempo)
      .Field("seamless", &AudioClip::seamless)
      .Field("echo", &AudioClip::echo)
      .Field("echoSeconds", &AudioClip::echoSeconds)
      .Field("variation", &AudioClip::variation)
      .AfterLoad(&AudioClip::Check);
}

void AudioClip::Check() const {
  constexpr float kLongestSeconds = 120;
  // The conditions are negated so that a NaN fails them as well.
  if (!(tempo > 0 && echoSeconds > 0)) throw Error("tempo and echoSeconds must be positive");
  if (!(echo >= 0 && echo <= 0.9f)) throw Error("echo must lie between 0 and 0.9");
  if (!(variation >= 0 && variation <= 12)) throw Error("variation must lie between 0 and 12");
  const auto fits = [&](const SoundLayer& layer) { return layer.SoundEnd(tempo) <= kLongestSeconds; };
  // A seamless clip's length leaves out its ringing tail, so each layer's full sound is bounded
  // separately. The lower limit keeps the buffer from being empty, which `MixAround` needs.
  if (!std::ranges::all_of(layers, fits) || !(length() >= 0.001f && length() <= kLongestSeconds)) {
    throw Error("a clip must last between a millisecond and {} seconds", kLongestSeconds);
  }
}

float AudioClip::length() const {
  float end = 0;
  for (const SoundLayer& layer : layers) end = std::max(end, seamless ? layer.StepsEnd(tempo) : layer.SoundEnd(tempo));
  return seamless ? end : end + EchoCount() * echoSeconds;
}

std::shared_ptr<const Waveform> AudioClip::waveform() const {
  if (!synthesis_) {
    synthesis_.emplace([this] {
      // The samples are complete before `isReady` is set, because the mixer reads them once it
      // sees the flag.
      waveform_->samples = Synthesise();
      waveform_->isReady = true;
    });
  }
  return waveform_;
}

std::vector<float> AudioClip::Synthesise() const {
  std::vector<float> samples(RoundToInt(length() * kSampleRate));
  for (const SoundLayer& layer : layers) layer.Render(tempo, samples);
  AddEchoes(samples);
  // A NaN would pass through the mixer's limiter to the output, so it becomes silence here.
  for (float& sample : samples) sample = std::isfinite(sample * volume) ? sample * volume : 0;
  return samples;
}

int AudioClip::EchoCount() const {
  constexpr float kFaintest = 0.02f;
  // Counts the echoes that stay at or above 0.02 of the original: for 0.5 the quotient is 5.64,
  // giving 5 echoes, the last at 0.031.
  return echo > 0 ? FloorToInt(std::log(kFaintest) / std::log(echo)) : 0;
}

void AudioClip::AddEchoes(std::vector<float>& samples) const {
  // Echoes are taken from a copy, or each round would echo the rounds before it too.
  const std::vector<float> dry = samples;
  for (int round = 1; round <= EchoCount(); ++round) {
    const float level = std::pow(echo, round);
    MixAround(dry, level, round * echoSeconds, samples);
  }
}

}  // namespace engine
