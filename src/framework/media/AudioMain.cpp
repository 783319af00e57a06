/*
 * Turns a cue into a request, picks a clip from the database item and plays it on a voice of the
 * wanted style. An item may name a wrapper type, which then gets the clip in place of the plain
 * play. TakeVoice looks for an idle voice and turns to MakeVoice when there is none. The style
 * index must be checked before either is called, as they read `_styles` with it directly.
 */
#include "framework/media/AudioMain.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Type.h"
#include "framework/StyleUtility.h"

namespace Nerq {

using engine::AudioClip;
using engine::AudioSource;

void AudioDatabase::Item::Describe(engine::Type<Item>& type) {
  type.Field("wrapperType", &Item::wrapperType).Field("clips", &Item::clips).Shorthand("clips");
}

void AudioDatabase::Describe(engine::Type<AudioDatabase>& type) { type.Field("items", &AudioDatabase::items); }

void AudioCue::Describe(engine::Type<AudioCue>& type) {
  type.Field("isForce", &AudioCue::isForce)
      .Field("styleIndex", &AudioCue::styleIndex)
      .Field("itemIndex", &AudioCue::itemIndex);
}

void AudioMain::Describe(engine::Type<AudioMain>& type) {
  type.Field("isFixed", &AudioMain::isFixed).Field("level", &AudioMain::level).Field("_styles", &AudioMain::_styles);
}

AudioMain& AudioMain::Of(engine::SceneObject& object) {
  AudioMain* main = object.Get<AudioMain>();
  return main ? *main : object.Add<AudioMain>();
}

bool AudioMain::Play(const AudioRequest& request, std::shared_ptr<AudioClip> clip) {
  if (!clip || !engine::IsIndexOf(request.styleIndex, _styles)) return false;
  AudioSource* voice = TakeVoice(request, *clip);
  if (!voice) return false;

  voice->loop = false;
  // A one-shot is recorded too, so that the next play can tell that its clip is being heard already.
  voice->clip = std::move(clip);
  if (engine::IsSet(request.time)) {
    voice->PlayScheduled(request.time);
  } else {
    // `clip` was moved from above, so the clip is read back from the voice.
    voice->PlayOneShot(voice->clip.get(), request.volumeScale);
  }
  return true;
}

bool AudioMain::Play(const AudioRequest& request, int itemIndex, const AudioDatabase* database) {
  if (!database) {
    engine::LogError("Error Database");
    return false;
  }
  if (!engine::IsIndexOf(itemIndex, database->items)) return false;
  const auto& [wrapperType, clips] = database->items[itemIndex];
  const int count = std::ssize(clips);
  // An item without clips must stop here, for the cap below would become -1.
  if (count == 0) return false;

  // With three clips, level 5 plays the last, at 2, and level -1 picks one at random.
  const auto& clip =
      clips[level < 0 ? engine::Global<engine::GlobalRandom>().NextInt(count) : std::min(level, count - 1)];
  // A name that leads to no wrapper falls back to the plain play. A wrapper made here is destroyed
  // on return, so it cannot keep state of its own for the length of the sound.
  const engine::TypeInfo* named = engine::Get<engine::TypeRegistry>().Find(wrapperType);
  const std::unique_ptr<engine::Object> made = named ? named->Create<engine::Object>() : nullptr;
  auto* wrapper = dynamic_cast<IAudioWrapper*>(made.get());
  return wrapper ? wrapper->Play(request, clip, *this) : Play(request, clip);
}

bool AudioMain::Play(const AudioCue& cue, const AudioDatabase* database, double time) {
  return Play({.isForce = cue.isForce, .styleIndex = cue.styleIndex, .time = time}, cue.itemIndex, database);
}

AudioMain::Voices& AudioMain::VoicesOf(int styleIndex) {
  const auto [entry, isNew] = audioSources_.try_emplace(styleIndex);
  // The object's own sources are taken up just once, when a style with nothing to clone is first
  // used. Those that other code adds later are not noticed.
  if (isNew && !_styles[styleIndex]) {
    for (AudioSource* source : object().GetAll<AudioSource>()) entry->second.push_back(source);
  }
  return entry->second;
}

AudioSource* AudioMain::TakeVoice(const AudioRequest& request, const AudioClip& clip) {
  // The first idle voice ends the search. A busy one with the same clip drops a request that is
  // not forced, and empty handles are passed over.
  for (const engine::Handle<AudioSource>& voice : VoicesOf(request.styleIndex)) {
    if (!voice) continue;
    if (!voice->isPlaying()) return voice.get();
    if (!request.isForce && voice->clip.get() == &clip) return nullptr;
  }
  return isFixed ? nullptr : &MakeVoice(request.styleIndex);
}

AudioSource& AudioMain::MakeVoice(int styleIndex) {
  const engine::Handle<AudioSource> style = _styles[styleIndex];
  AudioSource& voice = style ? *StyleUtility::Instantiate(style) : object().Add<AudioSource>();
  // The clone is switched on whatever the state of its style.
  if (style) voice.object().SetActive(true);
  onInit.Invoke(&voice);
  // TakeVoice has already created this list. Were it created here, VoicesOf would take up the
  // source just added to the object, and the push would list it twice.
  VoicesOf(styleIndex).push_back(&voice);
  return voice;
}

}  // namespace Nerq
