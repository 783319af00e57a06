/*
 * Synthesises a layer's notes and mixes them into a clip's buffer. `Render` makes one `NoteSynth`
 * for each note and draws its samples in order: oscillator, filters, then envelope, with the slow
 * controls renewed every `kControlSamples`. `StepsEnd` and `SoundEnd` compute how long the result
 * lasts from the same step length that `Render` uses, so the three must change together.
 * `MixAround` also serves the clip's echoes.
 */
#include "engine/audio/SoundLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Waveform.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Type.h"

namespace engine {
namespace {

constexpr float kSampleSeconds = 1.0f / kSampleRate;
/// Pitch, loudness and cut-offs move slowly, so they are worked out once for this many samples.
constexpr int kControlSamples = 32;

float SineOfTurns(float turns) { return std::sin(2 * kPi * turns); }

/// Rounds off a wave's jump at phase 0 over one sample; left sharp, high notes would come with false tones.
float SoftenedJump(float phase, float step) {
  // Falls from full strength at the jump to nothing one sample away: with a step of 0.1, phase
  // 0.05 gives -0.25. A step of 0 reaches neither division.
  if (phase < step) return -(1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
  return 0;
}

/// A two-pole state-variable filter, which stays stable while its cut-off moves.
class Filter {
 public:
  // The tangent makes the cut-off land on the right frequency. It grows without bound toward half
  // the sample rate, hence the upper limit of 0.45.
  void Tune(float cutOff) { gain_ = std::tan(kPi * Clamp(cutOff * kSampleSeconds, 0.0005f, 0.45f)); }

  float Low(float input) {
    // Solves for this sample's band output directly instead of using the last one, which is what
    // keeps the filter stable.
    const float band = (band_ + gain_ * (input - low_)) / (1 + gain_ * (gain_ + kDamping));
    const float low = low_ + gain_ * band;
    damped_ = kDamping * band;
    band_ = 2 * band - band_;
    low_ = 2 * low - low_;
    return low;
  }

  float High(float input) {
    const float low = Low(input);
    // What remains after the low and the damped band parts. `Low` has to run first, as it sets
    // `damped_`.
    return input - low - damped_;
  }

 private:
  static constexpr float kDamping = 1.2f;

  float gain_ = 0;
  float band_ = 0;
  float low_ = 0;
  float damped_ = 0;
};

/// Makes the samples of one note, one after another.
class NoteSynth {
 public:
  NoteSynth(const SoundLayer& layer, int semitones, float heldSeconds)
      : layer_(layer),
        pitch_(layer.pitch * PitchRatio(semitones)),
        held_(heldSeconds),
        spread_(PitchRatio(layer.detune)) {}

  float Next() {
    if (sample_ % kControlSamples == 0) UpdateControls();
    ++sample_;

    // Shifts the phase by a second oscillator. Dividing by 2 pi turns radians into turns, and the
    // factor `level_` lets the effect die away with the note.
    const float ring = layer_.ring == 0 ? 0 : layer_.ring * level_ * SineOfTurns(ringPhase_) / (2 * kPi);
    ringPhase_ = glm::fract(ringPhase_ + step_ * layer_.ringRatio);
    float value = Oscillate(phase_, step_, ring);
    if (layer_.detune != 0) value = 0.6f * (value + Oscillate(detunedPhase_, step_ * spread_, ring));
    if (layer_.lowPass > 0) value = lowPass_.Low(value);
    if (layer_.highPass > 0) value = highPass_.High(value);
    level_ += levelStep_;
    return value * level_;
  }

 private:
  void UpdateControls() {
    const float time = sample_ * kSampleSeconds;
    // Runs from 0 to nearly 1 over the note; the extra sample avoids dividing by zero when both
    // times are 0.
    const float progress = time / (held_ + layer_.release + kSampleSeconds);
    // In semitones, so a `slide` of 12 ends at about twice the frequency.
    const float bend = layer_.slide * progress + layer_.vibrato * SineOfTurns(time * layer_.vibratoRate);
    step_ = Clamp(pitch_ * PitchRatio(bend) * kSampleSeconds, 0, 0.45f);
    // Heads in a straight line for the envelope's value 32 samples on. As `level_` begins at 0,
    // even a note without attack rises over those samples instead of clicking.
    levelStep_ = (Envelope(time + kControlSamples * kSampleSeconds) - level_) / kControlSamples;
    lowPass_.Tune(layer_.lowPass * std::exp2(layer_.sweep * progress));
    highPass_.Tune(layer_.highPass * std::exp2(layer_.sweep * progress));
  }

  float Envelope(float time) const {
    const float swell = time < layer_.attack ? time / layer_.attack : 1;
    // After `decay` seconds e^-4, about 2%, of the way to `sustain` is left. Without a decay the
    // level stays at 1 and `sustain` has no effect.
    const float decayed = layer_.decay > 0 ? std::exp(-4 * std::max(time - layer_.attack, 0.0f) / layer_.decay) : 1;
    const float fade = 1 - InverseLerp(held_, held_ + layer_.release, time);
    // Squaring makes the release drop fast at first: halfway through, a quarter of the level is
    // left.
    return swell * glm::mix(layer_.sustain, 1.0f, decayed) * fade * fade;
  }

  float Oscillate(float& phase, float step, float shift) {
    // The shift affects only where the wave is read, not the stored phase, so it never builds up
    // into a change of pitch.
    const float at = glm::fract(phase + shift);
    phase = glm::fract(phase + step);
    switch (layer_.wave) {
      case Wave::Sine:
        return SineOfTurns(at);
      case Wave::Triangle:
        return 1 - 4 * std::abs(at - 0.5f);
      case Wave::Square:
        // A square wave jumps up at 0 and down at 0.5, so it needs a correction at both.
        return (at < 0.5f ? 1 : -1) + SoftenedJump(at, step) - SoftenedJump(glm::fract(at + 0.5f), step);
      case Wave::Saw:
        return 2 * at - 1 - SoftenedJump(at, step);
      case Wave::Noise:
        break;
    }
    return noise_.NextFloat(-1, 1);
  }

  const SoundLayer& layer_;
  const float pitch_;
  const float held_;
  const float spread_;
  int sample_ = 0;
  /// Phases are in turns, and `step_` in turns a sample.
  float step_ = 0;
  float phase_ = 0;
  // Starts away from the first oscillator so that the two do not begin in step.
  float detunedPhase_ = 0.3f;
  float ringPhase_ = 0;
  float level_ = 0;
  float levelStep_ = 0;
  Filter lowPass_;
  Filter highPass_;
  Random noise_ = Random::FromIndex(0);
};

/// A lone strike with a length of its own is not on the tempo's grid: its repeats follow one another directly.
float StepSeconds(const SoundLayer& layer, float tempo) {
  // At tempo 120 with 4 steps a beat, a step lasts 60 / 480 = 0.125 seconds.
  return layer.notes.steps == 1 && layer.seconds > 0 ? layer.seconds : 60 / (tempo * layer.stepsPerBeat);
}

void Check(const SoundLayer& layer) {
  for (const float time : {layer.start, layer.seconds, layer.attack, layer.decay, layer.release}) {
    // Negated so that a NaN is refused too.
    if (!(time >= 0)) throw Error("a layer's times cannot be negative");
  }
  if (!(layer.stepsPerBeat > 0) || layer.repeat < 1) throw Error("stepsPerBeat and repeat must be positive");
}

}  // namespace

template <>
struct Codec<Melody> {
  static void Read(const Node& node, Melody& melody, Reader&) {
    const std::optional<Melody> parsed = Melody::Parse(node.text());
    if (!parsed) throw ContentError(node, "notes are written like \"C4 - F#4 . C4+Eb4 x\"");
    melody = *parsed;
  }
};

void SoundLayer::Describe(Type<SoundLayer>& type) {
  type.Field("wave", &SoundLayer::wave)
      .Field("volume", &SoundLayer::volume)
      .Field("pitch", &SoundLayer::pitch)
      .Field("slide", &SoundLayer::slide)
      .Field("start", &SoundLayer::start)
      .Field("seconds", &SoundLayer::seconds)
      .Field("notes", &SoundLayer::notes)
      .Field("stepsPerBeat", &SoundLayer::stepsPerBeat)
      .Field("repeat", &SoundLayer::repeat)
      .Field("attack", &SoundLayer::attack)
      .Field("decay", &SoundLayer::decay)
      .Field("sustain", &SoundLayer::sustain)
      .Field("release", &SoundLayer::release)
      .Field("lowPass", &SoundLayer::lowPass)
      .Field("highPass", &SoundLayer::highPass)
      .Field("sweep", &SoundLayer::sweep)
      .Field("vibrato", &SoundLayer::vibrato)
      .Field("vibratoRate", &SoundLayer::vibratoRate)
      .Field("detune", &SoundLayer::detune)
      .Field("ring", &SoundLayer::ring)
      .Field("ringRatio", &SoundLayer::ringRatio)
      .AfterLoad(Check);
}

float SoundLayer::StepsEnd(float tempo) const { return start + StepSeconds(*this, tempo) * notes.steps * repeat; }

float SoundLayer::SoundEnd(float tempo) const {
  // Allows for a note on the last step that outlasts it. Steps ending at 1 second, each 0.125
  // long, with `seconds` 0.5 and `release` 0.2, give 1 + 0.375 + 0.2 = 1.575.
  return StepsEnd(tempo) + std::max(seconds - StepSeconds(*this, tempo), 0.0f) + release;
}

void SoundLayer::Render(float tempo, std::span<float> samples) const {
  const float step = StepSeconds(*this, tempo);
  for (const Melody::Note& note : notes.notes) {
    const float held = seconds > 0 ? seconds : note.steps * step;
    NoteSynth synth(*this, note.semitones, held);
    // Each note is synthesised once and the same samples are mixed in for every repeat.
    std::vector<float> sound(RoundToInt((held + release) * kSampleRate));
    std::ranges::generate(sound, [&] { return synth.Next(); });

    for (int round = 0; round < repeat; ++round) {
      // With 8 steps of 0.125 seconds, the note on step 2 comes back in the second round at 0.125
      // * (8 + 2) = 1.25 seconds, plus `start`.
      MixAround(sound, volume, start + step * (round * notes.steps + note.step), samples);
    }
  }
}

void MixAround(std::span<const float> sound, float level, float startSeconds, std::span<float> samples) {
  // Needs a buffer that is not empty and a start that is not negative. In 100 samples, a sound of
  // 30 starting at 90 fills 90 to 99 and then 0 to 19, which is how a seamless clip's tail reaches
  // its beginning.
  std::size_t at = RoundToInt(startSeconds * kSampleRate) % samples.size();
  for (const float sample : sound) {
    samples[at] += sample * level;
    if (++at == samples.size()) at = 0;
  }
}

}  // namespace engine
