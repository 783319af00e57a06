#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Script.h"

namespace engine {

class TimelinePlayer;

/// Code that runs as a clip of a timeline. Each play works on a fresh copy.
class TimelineBehaviour : public Object {
 public:
  /// In every frame that touches the clip, however short it is. `time` counts from the clip's start, and `binding` is
  /// the track's, or null.
  virtual void ProcessFrame(TimelinePlayer& player, float time, Object* binding) = 0;
};

/// Tracks of clips laid out in time, each acting on whatever a player binds to it.
class Timeline final : public Asset {
 public:
  /// Plays an animation or runs behaviours. With neither, it keeps the track's object active, which is otherwise not.
  struct Clip {
    static void Describe(Type<Clip>& type);

    float end() const { return start + duration; }
    bool isActivation() const { return !animation && behaviours.empty(); }

    float start = 0;
    /// Left at 0, that of its animation.
    float duration = 0;
    std::shared_ptr<AnimationClip> animation;
    Scripts<TimelineBehaviour> behaviours;
  };

  struct Track {
    static void Describe(Type<Track>& type);

    /// The stream name that it is bound by.
    std::string name;
    /// In the order they start.
    std::vector<Clip> clips;
  };

  static void Describe(Type<Timeline>& type);

  /// Until the end of the last clip.
  float duration() const;

  std::vector<Track> tracks;
};

}  // namespace engine
