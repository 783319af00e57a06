#pragma once

#include "engine/scene/MessageReceiver.h"
#include "presentation/TimeScaleHold.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Kestrova {

/// Plays a clip once on its object's audio source.
class AudioEventReceiver final : public engine::MessageReceiver {
 public:
  static void Describe(engine::Type<AudioEventReceiver>& type);

  void PlayAudio(const engine::AudioClip* clip);

 private:
  engine::AudioSource& audioSource();

  engine::Handle<engine::AudioSource> audioSource_;
};

/// Gives the device's plain vibration.
class VibrateEventReceiver final : public engine::MessageReceiver {
 public:
  static void Describe(engine::Type<VibrateEventReceiver>& type);

  void Vibrate();
};

/// Slows the game down for a moment.
class TimeScaleEventReceiver final : public engine::MessageReceiver {
 public:
  static void Describe(engine::Type<TimeScaleEventReceiver>& type);

  /// A call during the moment starts it over.
  void TimeScale();

  float _value = 0.2f;

  /// In real seconds.
  float _time = 1;

 private:
  void OnDisable() override { hold_.Release(); }

  TimeScaleHold hold_;
};

}  // namespace Kestrova
