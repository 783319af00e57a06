#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Asset.h"

namespace engine {

class Reader;
class SceneObject;

/// A call that a clip makes, at one of its moments, to the behaviours of the animated object. The method may take the
/// event's int, text or object, the event itself, or nothing.
class AnimationEvent final : public Object {
 public:
  enum class Source { Animator, Timeline };

  static void Describe(Type<AnimationEvent>& type);

  /// No receiver is an error line.
  void SendTo(SceneObject& object);

  float time = 0;
  std::string call;
  int intParameter = 0;
  std::string stringParameter;
  std::shared_ptr<Asset> objectParameter;

  /// Filled in as the event fires: its clip's share of the blend, and what played the clip.
  float weight = 1;
  Source source = Source::Animator;
};

/// The keys of one value. Whatever its type, the value travels as four floats.
struct AnimationTrack {
  struct Key {
    float time;
    glm::vec4 value;
    /// Of the way to this key from the one before.
    Ease ease;
  };

  /// Holds the first and last values outside the keys.
  glm::vec4 Evaluate(float time) const;

  /// "member", "Path.member" or "Path.Type.member".
  std::string target;
  /// 1 for each component that the track moves: all, or the one that it was written for, as in "Arm.rotation.x".
  glm::vec4 mask{1};
  std::vector<Key> keys;
  SourceLocation location;
};

/// Moves the transforms, activity and described members of an object and its descendants.
class AnimationClip final : public Asset {
 public:
  static void Describe(Type<AnimationClip>& type);

  /// In seconds; never zero.
  float length() const { return *length_; }
  const std::vector<AnimationTrack>& tracks() const { return tracks_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

  /// The moment within the clip after it has played for `time`.
  float Wrap(float time) const;
  /// Appends the events passed while playing on from `from` to just short of `to`, neither of them wrapped.
  void CollectEvents(float from, float to, float weight, std::vector<AnimationEvent>& passed) const;

  bool loop = false;

 private:
  void Finish();
  AnimationTrack ReadTrack(const Node& node, Reader& reader) const;

  std::optional<float> length_;
  Ease ease_ = Ease::Smooth;
  /// Tracks depend on the other fields, so they are read last.
  Node writtenTracks_;
  std::vector<AnimationTrack> tracks_;
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
