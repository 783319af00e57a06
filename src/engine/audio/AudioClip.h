#pragma once

#include <memory>
#include <vector>

#include "engine/audio/SoundLayer.h"
#include "engine/core/Asset.h"

namespace engine {

/// A sound effect or a tune, synthesised from its layers.
class AudioClip final : public Asset {
 public:
  static void Describe(Type<AudioClip>& type);

  /// In seconds. It is known without synthesising anything.
  float length() const;
  /// One channel at kSampleRate, made the first time the clip is to be heard.
  const std::shared_ptr<const std::vector<float>>& samples() const;

  std::vector<SoundLayer> layers;
  float volume = 1;
  /// Beats a minute.
  float tempo = 120;
  /// Ends on its last step and lets what still rings continue at its start, so that it loops without a seam.
  bool seamless = false;
  /// Each echo's level against the one before, and the seconds between them.
  float echo = 0;
  float echoSeconds = 0.12f;
  /// Every play is off pitch by up to so many semitones, so that a sound heard often does not grate.
  float variation = 0;

 private:
  void Check() const;
  int EchoCount() const;
  void AddEchoes(std::vector<float>& samples) const;

  mutable std::shared_ptr<const std::vector<float>> samples_;
};

}  // namespace engine
