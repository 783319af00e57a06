/*
 * Plays named sounds through a pool of voices, and holds the small components that trigger them
 * from buttons, toggles, enabling, events and timelines. A trigger passes a name to the shared
 * manager, which looks it up in a dictionary filled from the table at creation and hands the row
 * to a voice. A voice counts as free when its object is inactive; it deactivates itself once the
 * sound's busy time is over. ButtonSound stands apart: it plays its own clip on its own audio
 * object and uses neither the names nor the pool.
 */
#include "screens/services/MiniSoundManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "framework/StyleUtility.h"

namespace Kestrova {
namespace {

void LogUnknown(std::string_view name) { engine::LogError("Can not Find {} SoundClip", name); }

/// Triggers that found no service when they started say so, rather than play into nothing.
void PlayThrough(const engine::Handle<MiniSoundManager>& manager, std::string_view name) {
  if (!manager) {
    engine::LogError("Can not Find MiniSoundManagerInstance");
    return;
  }
  manager->PlayMiniSound(name);
}

}  // namespace

void MiniSoundDatabase::SoundManagerDataDatabase::Describe(engine::Type<SoundManagerDataDatabase>& type) {
  using Row = SoundManagerDataDatabase;
  type.Required("targetName", &Row::targetName)
      .Field("audioClip", &Row::audioClip)
      .Field("audioPathName", &Row::audioPathName)
      .Field("resetTime", &Row::resetTime)
      .Field("priority", &Row::priority);
}

void MiniSoundDatabase::Describe(engine::Type<MiniSoundDatabase>& type) {
  type.Field("_soundManagerDataDatase", &MiniSoundDatabase::_soundManagerDataDatase);
}

void MiniSoundStyle::Describe(engine::Type<MiniSoundStyle>& type) {
  type.Field("audioSource", &MiniSoundStyle::audioSource);
}

// Also called on a voice that is still busy: the count restarts from zero, and the new sound's
// time and priority replace the old ones. Without an audio source the voice still stays busy for
// that time.
void MiniSoundStyle::SetData(const MiniAudioData& data, double startTime) {
  currentTime = 0;
  isPlaying = true;
  repeatTime = data.resetTime;
  index = startTime;
  priority = data.priority;
  if (!audioSource) return;
  audioSource->clip = data.audioClip;
  audioSource->Play();
}

void MiniSoundStyle::OnUpdate() {
  if (!isPlaying) return;
  currentTime += engine::Time::delta();
  // With a busy time of zero the voice is freed on its first update.
  if (currentTime < repeatTime) return;
  // The clip is left to run out with the object.
  currentTime = 0;
  isPlaying = false;
  // Being inactive is what PlayMiniSound looks for in a free voice.
  object().SetActive(false);
}

void MiniSoundManager::Describe(engine::Type<MiniSoundManager>& type) {
  type.Field("cardLevelDatabase", &MiniSoundManager::cardLevelDatabase)
      .Field("auidoPrefab", &MiniSoundManager::auidoPrefab)
      .Field("maxAudioSourceLength", &MiniSoundManager::maxAudioSourceLength);
}

engine::Handle<MiniSoundManager>& MiniSoundManager::instance() {
  return engine::Global<engine::Handle<MiniSoundManager>>();
}

void MiniSoundManager::OnCreate() {
  Init();
  if (!instance()) instance() = this;
}

void MiniSoundManager::Init() {
  if (!cardLevelDatabase) return;
  for (const MiniSoundDatabase::SoundManagerDataDatabase& row : cardLevelDatabase->_soundManagerDataDatase) {
    // When a name occurs twice in the table, the later row replaces the earlier one.
    soundAudioDic.insert_or_assign(row.targetName,
                                   MiniAudioData{row.targetName, row.audioClip, row.resetTime, row.priority});
  }
}

// The first free voice in the list is used at once. Otherwise a new voice is made while the limit
// allows, and only then is a busy one taken over.
void MiniSoundManager::PlayMiniSound(std::string_view name) {
  const auto known = soundAudioDic.find(name);
  const double now = engine::Time::realNow();
  MiniSoundStyle* victim = nullptr;
  for (const engine::Handle<MiniSoundStyle>& voice : soundPrefabArray) {
    if (!voice) continue;
    if (!voice->object().activeSelf()) {
      // Tested before the voice is activated, so an unknown name leaves it free.
      if (known == soundAudioDic.end()) return LogUnknown(name);
      voice->object().SetActive(true);
      return voice->SetData(known->second, now);
    }
    // Lowest priority first, then the earliest start: for priorities 2, 1, 1 started at 10, 12 and
    // 11 seconds, the third voice gives way. The new sound's own priority plays no part.
    if (!victim || voice->GetPriority() < victim->GetPriority() ||
        (voice->GetPriority() == victim->GetPriority() && voice->GetIndex() < victim->GetIndex())) {
      victim = voice.get();
    }
  }
  if (known == soundAudioDic.end()) return LogUnknown(name);

  // Voices that were destroyed must not count towards the limit.
  std::erase_if(soundPrefabArray, [](const engine::Handle<MiniSoundStyle>& voice) { return !voice; });
  if (static_cast<int>(soundPrefabArray.size()) < maxAudioSourceLength && auidoPrefab) {
    MiniSoundStyle& voice = *Nerq::StyleUtility::Instantiate(auidoPrefab);
    // The voice has to be active, or the next call would take it for a free one.
    voice.object().SetActive(true);
    voice.SetData(known->second, now);
    soundPrefabArray.emplace_back(&voice);
    return;
  }
  // With no voice at all there is nothing to give way.
  if (victim) victim->SetData(known->second, now);
}

void MiniSoundButton::Describe(engine::Type<MiniSoundButton>& type) {
  type.Field("targetAudioName", &MiniSoundButton::targetAudioName);
}

void MiniSoundButton::OnStart() {
  // Looked up only once, so a service created after this start is not picked up and each click
  // logs the error.
  manager = MiniSoundManager::instance();
  button = object().Get<engine::ui::Button>();
  if (!button) {
    engine::LogError("{}  this No ButtonComponent To AddMiniSound", object().name());
    return;
  }
  button->onClick.Add(this, &MiniSoundButton::Play);
  hasAdd = true;
}

void MiniSoundButton::OnDestroy() {
  if (hasAdd && button) button->onClick.Remove(this, &MiniSoundButton::Play);
}

void MiniSoundButton::Play() { PlayThrough(manager, targetAudioName); }

void MiniSoundToggle::Describe(engine::Type<MiniSoundToggle>& type) {
  type.Field("targetAudioName", &MiniSoundToggle::targetAudioName);
}

// Subscribes one frame after the start, so changes made to the toggle while its screen is being
// set up stay silent.
engine::Task MiniSoundToggle::Listen() {
  manager = MiniSoundManager::instance();
  toggle = object().Get<engine::ui::Toggle>();
  if (!toggle) co_return;
  toggle->SetIsOnWithoutNotify(toggle->isOn());
  co_await engine::NextFrame();
  _isFirstRun = false;
  // Checked again because the toggle may have been destroyed during the frame of waiting.
  if (toggle) toggle->onValueChanged.Add(this, &MiniSoundToggle::Changed);
}

void MiniSoundToggle::OnDestroy() {
  if (toggle) toggle->onValueChanged.Remove(this, &MiniSoundToggle::Changed);
}

void MiniSoundToggle::Changed(bool isOn) {
  if (isOn && !_isFirstRun) PlayThrough(manager, targetAudioName);
}

void MiniSoundActive::Describe(engine::Type<MiniSoundActive>& type) {
  type.Field("targetAudioName", &MiniSoundActive::targetAudioName);
}

// An object can be enabled before the manager has registered itself, so a missing manager gets one
// more chance in the next frame before the error is logged.
void MiniSoundActive::OnEnable() {
  if (MiniSoundManager::instance()) {
    MiniSoundManager::instance()->PlayMiniSound(targetAudioName);
  } else {
    StartTask(PlayNextFrame());
  }
}

engine::Task MiniSoundActive::PlayNextFrame() {
  co_await engine::NextFrame();
  PlayThrough(MiniSoundManager::instance(), targetAudioName);
}

void MiniSoundEvent::Describe(engine::Type<MiniSoundEvent>& type) {
  type.Method("SetSoundEvent", &MiniSoundEvent::SetSoundEvent);
}

void MiniSoundEvent::SetSoundEvent(std::string name) { PlayThrough(manager, name); }

void MiniSoundPlayableTrackAsset::Describe(engine::Type<MiniSoundPlayableTrackAsset>& type) {
  type.Field("targetAudioName", &MiniSoundPlayableTrackAsset::targetAudioName)
      .Field("isStart", &MiniSoundPlayableTrackAsset::isStart);
}

void MiniSoundPlayableTrackAsset::ProcessFrame(engine::TimelinePlayer&, float, engine::Object*) {
  if (!isStart) return;
  // Cleared before playing, so later frames stay silent even when no manager was found.
  isStart = false;
  PlayThrough(MiniSoundManager::instance(), targetAudioName);
}

void ButtonSound::Describe(engine::Type<ButtonSound>& type) { type.Field("clickSound", &ButtonSound::clickSound); }

void ButtonSound::OnStart() {
  myButton = object().Get<engine::ui::Button>();
  if (myButton) myButton->onClick.Add(this, &ButtonSound::Play);
  // This object is created apart from the button's own, which is why OnDestroy has to destroy it
  // explicitly.
  soundPlayer = &engine::SceneObject::Create("SoundPlayer").Add<engine::AudioSource>();
}

void ButtonSound::OnDestroy() {
  if (myButton) myButton->onClick.Remove(this, &ButtonSound::Play);
  if (soundPlayer) soundPlayer->object().Destroy();
}

void ButtonSound::Play() {
  if (clickSound && soundPlayer) soundPlayer->PlayOneShot(clickSound.get());
}

}  // namespace Kestrova
