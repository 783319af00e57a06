#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"

namespace Nerq {

/// Sounds by number, each with alternative clips.
class AudioDatabase final : public engine::Asset {
 public:
  struct Item {
    static void Describe(engine::Type<Item>& type);

    /// The name of a registered type that implements IAudioWrapper, or empty.
    std::string wrapperType;
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
  };

  static void Describe(engine::Type<AudioDatabase>& type);

  std::vector<Item> items;
};

/// On what kind of voice, and how, a sound is played.
struct AudioRequest {
  /// Plays even when a voice of the style is playing the same clip.
  bool isForce = false;
  int styleIndex = 0;
  float volumeScale = 1;
  /// When set, the moment of a scheduled play; otherwise the clip is played once, now.
  double time = 0;
};

/// An item of a database with the voice it is played on, as content lists them.
struct AudioCue {
  static void Describe(engine::Type<AudioCue>& type);

  bool isForce = false;
  int styleIndex = 0;
  int itemIndex = 0;
};

/// What a wrapper is told of the AudioMain that it plays for.
class IAudioMain {
 protected:
  virtual ~IAudioMain() = default;
};

/// Takes over the items that name its type, which is also an `engine::Object`. Each play makes a new one.
class IAudioWrapper {
 public:
  virtual bool Play(const AudioRequest& request, std::shared_ptr<engine::AudioClip> clip, IAudioMain& main) = 0;

 protected:
  ~IAudioWrapper() = default;
};

/// The voices of one object, by style. They are made when all are busy, and kept.
class AudioMain final : public engine::Behaviour, public IAudioMain {
 public:
  static void Describe(engine::Type<AudioMain>& type);

  /// The object's own, which is added when it has none.
  static AudioMain& Of(engine::SceneObject& object);

  /// Each answers whether a play started.
  bool Play(const AudioRequest& request, std::shared_ptr<engine::AudioClip> clip);
  bool Play(const AudioRequest& request, int itemIndex, const AudioDatabase* database);
  bool Play(const AudioCue& cue, const AudioDatabase* database, double time = 0);

  /// Raised with each voice that is made.
  engine::Event<engine::AudioSource*> onInit;
  /// Drops a play rather than make another voice.
  bool isFixed = false;
  /// Which of an item's clips is played, at most its last; below 0, a random one.
  int level = 0;
  /// The voice that each style clones. An empty entry uses plain sources on this object.
  std::vector<engine::Handle<engine::AudioSource>> _styles{nullptr};

 private:
  using Voices = std::vector<engine::Handle<engine::AudioSource>>;

  Voices& VoicesOf(int styleIndex);
  /// Null when the play is to be dropped.
  engine::AudioSource* TakeVoice(const AudioRequest& request, const engine::AudioClip& clip);
  engine::AudioSource& MakeVoice(int styleIndex);

  std::map<int, Voices> audioSources_;
};

}  // namespace Nerq
