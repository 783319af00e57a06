#pragma once

#include <span>

#include "engine/audio/Melody.h"
#include "engine/core/Object.h"

namespace engine {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// One instrument of a clip: an oscillator, an envelope and two filters, struck once or playing a melody.
struct SoundLayer {
  static void Describe(Type<SoundLayer>& type);

  /// From the clip's start to the end of the layer's last step, and to the end of its last sound.
  float StepsEnd(float tempo) const;
  float SoundEnd(float tempo) const;
  /// Adds the layer to a clip's samples.
  void Render(float tempo, std::span<float> samples) const;

  Wave wave = Wave::Sine;
  float volume = 0.5f;
  /// In Hz: that of a single strike or of `x`, and the A4 that a melody is tuned to.
  float pitch = 440;
  /// Semitones gained in the course of each note.
  float slide = 0;

  /// Seconds before the layer comes in.
  float start = 0;
  /// How long a note is held. Left at 0, a melody's notes fill their steps.
  float seconds = 0;
  Melody notes{{{}}, 1};
  float stepsPerBeat = 2;
  int repeat = 1;

  /// Seconds to swell, to die away to the level `sustain` (never, at 0), and to fade once let go.
  float attack = 0.004f;
  float decay = 0;
  float sustain = 0;
  float release = 0.03f;

  /// Cut-offs in Hz, 0 for none, and the octaves that both gain in the course of each note.
  float lowPass = 0;
  float highPass = 0;
  float sweep = 0;

  /// Depth in semitones, and wobbles a second.
  float vibrato = 0;
  float vibratoRate = 6;
  /// Semitones between two copies of the oscillator; a tenth or so makes the sound wide.
  float detune = 0;
  /// Depth of a metallic ring that dies with the note, and its frequency as a multiple of the note's.
  float ring = 0;
  float ringRatio = 3.5f;
};

/// Adds a sound to `samples` from `startSeconds` on. What passes their end continues at their start, as a loop needs.
void MixAround(std::span<const float> sound, float level, float startSeconds, std::span<float> samples);

}  // namespace engine
