/*
 * Checks an index and a weight against the list, then hands the item as a cue to the object's
 * AudioMain, which is added on first need.
 */
#include "framework/media/AudioComponent.h"

#include "engine/core/Lists.h"
#include "engine/core/Type.h"

namespace Nerq {

void AudioComponent::Item::Describe(engine::Type<Item>& type) { type.Base<AudioCue>().Field("weight", &Item::weight); }

void AudioComponent::Describe(engine::Type<AudioComponent>& type) {
  // The cast picks the Play that takes no weight. Trigger is a second name for TriggerAudio.
  type.Field("database", &AudioComponent::database)
      .Field("items", &AudioComponent::items)
      .Method("Play", static_cast<void (AudioComponent::*)(int) const>(&AudioComponent::Play))
      .Method("TriggerAudio", &AudioComponent::TriggerAudio)
      .Method("Trigger", &AudioComponent::TriggerAudio);
}

void AudioComponent::Play(int index, float weight) const {
  // Play by index alone comes with weight 1, so an item that asks for 1.5 stays silent there.
  if (engine::IsIndexOf(index, items) && weight >= items[index].weight) {
    main().Play(items[index], database.get());
  }
}

void AudioComponent::TriggerAudio(const engine::AnimationEvent* event) const {
  if (event && event->source != engine::AnimationEvent::Source::Animator) Play(event->intParameter, event->weight);
}

}  // namespace Nerq
