#pragma once

#include "engine/animation/AnimationClip.h"
#include "framework/media/AudioMain.h"

namespace Nerq {

/// An object's own list of sounds, which scene events and animation events ask for by number.
class AudioComponent final : public engine::Behaviour {
 public:
  struct Item : AudioCue {
    static void Describe(engine::Type<Item>& type);

    /// The least weight that plays it.
    float weight = 0;
  };

  static void Describe(engine::Type<AudioComponent>& type);

  AudioMain& main() const { return AudioMain::Of(object()); }

  /// An index outside the list plays nothing.
  void Play(int index, float weight) const;
  void Play(int index) const { Play(index, 1); }
  /// Ignores the events of an animator, whose states have AudioBehaviour for their sounds.
  void TriggerAudio(const engine::AnimationEvent* event) const;

  std::shared_ptr<AudioDatabase> database;
  std::vector<Item> items;
};

}  // namespace Nerq
