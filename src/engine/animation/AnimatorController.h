#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Script.h"
#include "engine/core/NameId.h"

namespace engine {

class Animator;

struct AnimatorParameter {
  enum class Kind { Float, Int, Bool, Trigger };

  std::string name;
  NameId id;
  Kind kind;
};

/// Where an animator stands in a state.
struct AnimatorStateInfo {
  /// 1 for each time through, counting on beyond the end.
  float normalizedTime;
  /// In seconds at speed 1.
  float length;
  float speed;
  float speedMultiplier;
};

/// Code that runs with a state. Each animator works on a copy of its own.
class StateBehaviour : public Object {
 public:
  virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
  /// In every later frame, until another state is entered.
  virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
};

/// A test of one parameter, written "Hit", "!Dead", "Speed > 0.1", "Speed < 2", "Rank == 3" or "Rank != 3".
struct AnimatorCondition {
  enum class Test { Differs, Equals, Greater, Less };

  bool HoldsFor(float actual) const;

  std::string parameter;
  Test test = Test::Differs;
  float value = 0;
};

struct AnimatorTransition {
  static void Describe(Type<AnimatorTransition>& type);

  /// Empty for any state. Only a trigger makes such a transition restart the state it leads to.
  std::string from;
  std::string to;
  /// All must hold. Taking the transition resets the triggers among them.
  std::vector<AnimatorCondition> when;
  /// The normalised time that the state must have reached.
  std::optional<float> exitTime;
  /// Seconds of cross-fade; left out, the layer's.
  std::optional<float> fade;
};

/// Plays one clip, or blends several by where up to two float parameters lie among their points.
struct AnimatorState {
  struct Motion {
    static void Describe(Type<Motion>& type);

    std::shared_ptr<AnimationClip> clip;
    glm::vec2 at;
  };

  static void Describe(Type<AnimatorState>& type);

  /// Gives each motion its share of the blend at a point; the shares add up to 1.
  void Weigh(glm::vec2 point, std::vector<float>& weights) const;

  std::string name;
  std::vector<Motion> motions;
  std::string blendX;
  std::string blendY;
  float speed = 1;
  /// Float parameters that multiply the speed, and that stand in for the normalised time.
  std::string speedParameter;
  std::string timeParameter;
  Scripts<StateBehaviour> behaviours;

  /// Short forms, which loading turns into a motion, a transition here from any state, and one onward at the end.
  std::shared_ptr<AnimationClip> clip;
  std::vector<AnimatorCondition> when;
  std::string next;
};

/// A state machine. It begins in its first state, and takes the first of its transitions that applies.
struct AnimatorLayer {
  static void Describe(Type<AnimatorLayer>& type);

  /// -1 when there is none.
  int IndexOf(std::string_view stateName) const;

  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  float weight = 1;
  float fade = 0.1f;
};

/// The parameters and layers that animators share. Content writes the first layer's fields as the controller's own.
class AnimatorController final : public Asset {
 public:
  static void Describe(Type<AnimatorController>& type);

  /// A controller whose one state plays the clip.
  static std::shared_ptr<AnimatorController> Playing(std::shared_ptr<AnimationClip> clip);

  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  /// Later layers lie over earlier ones.
  const std::vector<AnimatorLayer>& layers() const { return layers_; }

 private:
  void Read(const Node& node, Reader& reader);
  void Check(const AnimatorLayer& layer) const;
  void CheckParameter(std::string_view parameter) const;

  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayer> layers_;
};

}  // namespace engine
