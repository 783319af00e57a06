#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/SoundLayer.h"
#include "engine/audio/Waveform.h"
#include "engine/core/Asset.h"
#include "engine/core/Jobs.h"

namespace engine {

/// A sound effect or a tune, synthesised from its layers.
class AudioClip final : public Asset {
 public:
  static void Describe(Type<AudioClip>& type);

  /// In seconds. It is known without synthesising anything.
  float length() const;
  /// The first call starts a worker on it, since a tune takes many frames to synthesise. Change no field after that.
  std::shared_ptr<const Waveform> waveform() const;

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
  std::vector<float> Synthesise() const;
  int EchoCount() const;
  void AddEchoes(std::vector<float>& samples) const;

  std::shared_ptr<Waveform> waveform_ = std::make_shared<Waveform>();
  /// Last, so that it is joined before the fields that it reads go.
  mutable std::optional<WorkerTask> synthesis_;
};

}  // namespace engine
