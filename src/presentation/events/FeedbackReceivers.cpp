/*
 * Lets messages trigger sound, vibration and slow motion, with one receiver for each. Describe
 * binds a message name to a method. The method passes the call straight to an engine object or,
 * for the time scale, to hold_, which is released on disabling so that no slowdown outlasts its
 * receiver.
 */
#include "presentation/events/FeedbackReceivers.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Haptics.h"
#include "presentation/FindBelow.h"

namespace Kestrova {

void AudioEventReceiver::Describe(engine::Type<AudioEventReceiver>& type) {
  // The lookup doubles as the load step, so it runs before the first clip is asked for.
  type.Method("PlayAudio", &AudioEventReceiver::PlayAudio).AfterLoad(&AudioEventReceiver::audioSource);
}

void AudioEventReceiver::PlayAudio(const engine::AudioClip* clip) { audioSource().PlayOneShot(clip); }

engine::AudioSource& AudioEventReceiver::audioSource() { return FindBelow(*this, audioSource_); }

void VibrateEventReceiver::Describe(engine::Type<VibrateEventReceiver>& type) {
  type.Method("Vibrate", &VibrateEventReceiver::Vibrate);
}

void VibrateEventReceiver::Vibrate() { engine::Get<engine::Haptics>().Play(engine::Vibration::Plain); }

void TimeScaleEventReceiver::Describe(engine::Type<TimeScaleEventReceiver>& type) {
  type.Field("_value", &TimeScaleEventReceiver::_value)
      .Field("_time", &TimeScaleEventReceiver::_time)
      .Method("TimeScale", &TimeScaleEventReceiver::TimeScale);
}

void TimeScaleEventReceiver::TimeScale() { hold_.HoldFor(_value, _time); }

}  // namespace Kestrova
