#pragma once

#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatedMember.h"
#include "engine/animation/AnimationClip.h"

namespace engine {

/// Blends clips onto the members below one object. A frame samples the clips of each layer, ends the layer, and at
/// last applies the result. A member that no sampled clip moves returns to the value it had when it was first bound.
class Rig {
 public:
  /// Binds the clip at its first use; it must outlive the rig. The weights of one layer add up to at most 1.
  void Sample(SceneObject& root, const AnimationClip& clip, float time, float weight);
  /// Lays what has been sampled over the layers before.
  void EndLayer(float weight);
  /// Writes only what has changed, so that an animation at rest leaves its members to others.
  void Apply();

  /// Makes the next Apply write every member.
  void Invalidate();
  /// Puts every member back and forgets the bindings.
  void Release();

  /// Whether a track whose target is missing is reported.
  bool logWarnings = true;

 private:
  struct Channel {
    AnimatedMember member;
    std::optional<glm::vec4> rest;
    /// 1 for each component that some clip moves.
    glm::vec4 mask;
    /// Of the layer being sampled.
    glm::vec4 sum, weight;
    /// Of the layers ended so far.
    std::optional<glm::vec4> blended;
    std::optional<glm::vec4> written;
  };

  static constexpr int kUnbound = -1;

  int Bind(SceneObject& root, const AnimationTrack& track);

  std::vector<Channel> channels_;
  /// The channel of each of a clip's tracks.
  std::unordered_map<const AnimationClip*, std::vector<int>> bindings_;
};

}  // namespace engine
