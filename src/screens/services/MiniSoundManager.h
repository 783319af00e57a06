#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Timeline.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Kestrova {

/// The menu's sounds by name.
class MiniSoundDatabase final : public engine::Behaviour {
 public:
  struct SoundManagerDataDatabase {
    static void Describe(engine::Type<SoundManagerDataDatabase>& type);

    /// Unique in the table.
    std::string targetName;
    std::shared_ptr<engine::AudioClip> audioClip;
    /// A label for designers.
    std::string audioPathName;
    /// Seconds that a voice stays busy with it, however long the clip is.
    float resetTime = 0;
    /// A busy voice with a lower number is taken first.
    int priority = 0;
  };

  static void Describe(engine::Type<MiniSoundDatabase>& type);

  std::vector<SoundManagerDataDatabase> _soundManagerDataDatase;
};

/// A row of the sound table, as the service keeps it.
struct MiniAudioData {
  std::string targetName;
  std::shared_ptr<engine::AudioClip> audioClip;
  float resetTime = 0;
  int priority = 0;
};

/// One voice: plays a clip and frees itself after the sound's busy time.
class MiniSoundStyle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniSoundStyle>& type);

  /// Starts a sound that began at `startTime` in real seconds.
  void SetData(const MiniAudioData& data, double startTime);
  int GetPriority() const { return priority; }
  double GetIndex() const { return index; }

  engine::Handle<engine::AudioSource> audioSource;
  float repeatTime = 0;
  float currentTime = 0;
  bool isPlaying = false;
  /// When the sound started, in real seconds.
  double index = 0;
  int priority = 0;

 private:
  void OnUpdate() override;
};

/// Plays the menu's named sounds on a pool of voices. When all are busy and no more may be made, the one with the
/// lowest priority, and of those the earliest, gives way.
class MiniSoundManager final : public engine::Behaviour {
 public:
  using MiniAudioData = Kestrova::MiniAudioData;

  static void Describe(engine::Type<MiniSoundManager>& type);
  /// The first service created.
  static engine::Handle<MiniSoundManager>& instance();

  void PlayMiniSound(std::string_view name);
  /// Loads the table into `soundAudioDic`.
  void Init();

  engine::Handle<MiniSoundDatabase> cardLevelDatabase;
  /// The voice template.
  engine::Handle<MiniSoundStyle> auidoPrefab;
  /// The most voices ever made.
  int maxAudioSourceLength = 4;
  std::map<std::string, MiniAudioData, std::less<>> soundAudioDic;
  /// In the order they were made.
  std::vector<engine::Handle<MiniSoundStyle>> soundPrefabArray;

 private:
  void OnCreate() override;
};

/// Plays a sound on every click of the button on its object.
class MiniSoundButton final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniSoundButton>& type);

  std::string targetAudioName;
  engine::Handle<engine::ui::Button> button;
  engine::Handle<MiniSoundManager> manager;
  bool hasAdd = false;

 private:
  void OnStart() override;
  void OnDestroy() override;
  void Play();
};

/// Plays a sound each time the toggle on its object is turned on, but not for how it stands when it opens.
class MiniSoundToggle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniSoundToggle>& type);

  std::string targetAudioName;
  engine::Handle<engine::ui::Toggle> toggle;
  engine::Handle<MiniSoundManager> manager;
  bool _isFirstRun = true;

 private:
  void OnStart() override { StartTask(Listen()); }
  void OnDestroy() override;
  engine::Task Listen();
  void Changed(bool isOn);
};

/// Plays a sound each time its object is enabled.
class MiniSoundActive final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniSoundActive>& type);

  std::string targetAudioName;

 private:
  void OnEnable() override;
  engine::Task PlayNextFrame();
};

/// Plays the sound that an event or an animation names.
class MiniSoundEvent final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniSoundEvent>& type);

  void SetSoundEvent(std::string name);

  engine::Handle<MiniSoundManager> manager;

 private:
  void OnStart() override { manager = MiniSoundManager::instance(); }
};

/// A timeline clip that plays a sound on its first frame.
class MiniSoundPlayableTrackAsset final : public engine::TimelineBehaviour {
 public:
  static void Describe(engine::Type<MiniSoundPlayableTrackAsset>& type);

  void ProcessFrame(engine::TimelinePlayer& player, float time, engine::Object* binding) override;

  std::string targetAudioName;
  /// Cleared once it has played; each play of the timeline starts from a fresh copy.
  bool isStart = true;
};

/// Plays one click clip, through an audio object of its own, whenever the button on its object is clicked.
class ButtonSound final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<ButtonSound>& type);

  engine::Handle<engine::ui::Button> myButton;
  std::shared_ptr<engine::AudioClip> clickSound;
  engine::Handle<engine::AudioSource> soundPlayer;

 private:
  void OnStart() override;
  void OnDestroy() override;
  void Play();
};

}  // namespace Kestrova
