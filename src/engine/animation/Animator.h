#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Playback.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Behaviour.h"

namespace engine {

/// Runs a controller's state machines on its object. Deactivating the object resets states, parameters and layer
/// weights; what is set while it is inactive holds for the next activation.
class Animator final : public Behaviour, public IAnimated {
 public:
  static void Describe(Type<Animator>& type);

  /// True from the first time it is enabled with a controller, until its object is deactivated.
  bool isInitialized() const { return isInitialized_; }
  const AnimatorController* controller() const { return controller_.get(); }
  std::span<const AnimatorParameter> parameters() const;

  /// A parameter that is unknown or of another kind reads as zero and ignores writes.
  float GetFloat(NameId id) const { return Read(id, Kind::Float); }
  int GetInteger(NameId id) const { return static_cast<int>(Read(id, Kind::Int)); }
  bool GetBool(NameId id) const { return Read(id, Kind::Bool) != 0; }
  void SetFloat(NameId id, float value) { Write(id, Kind::Float, value); }
  void SetInteger(NameId id, int value) { Write(id, Kind::Int, value); }
  void SetBool(NameId id, bool value) { Write(id, Kind::Bool, value); }
  /// A trigger stays set until a transition uses it.
  void SetTrigger(NameId id) { Write(id, Kind::Trigger, 1); }
  void ResetTrigger(NameId id) { Write(id, Kind::Trigger, 0); }

  int layerCount() const { return std::ssize(layers_); }
  /// An unknown layer reads as zero and ignores writes.
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  /// The state that the layer entered last.
  std::string_view stateName(int layer = 0) const;
  /// Cuts to the start of the state of that name, in each layer that has one.
  void Play(std::string_view state);

  /// Puts the animated members back, starts over, and looks for the members anew.
  void Rebind();
  /// Whether a track whose target is missing is reported.
  void set_logWarnings(bool value) { rig_.logWarnings = value; }
  /// 0 holds every layer where it is, on either clock, until the speed is given back.
  void set_speed(float value) { speed = value; }

  Clock clock = Clock::Scaled;
  float speed = 1;

 private:
  using Kind = AnimatorParameter::Kind;

  /// A state that is running: a layer's newest, or one that the newest is still fading in over.
  struct Run {
    const AnimatorState* state;
    float fadeSeconds = 0;
    float age = 0;
    float normalizedTime = 0;
    /// Up to where its events have fired.
    float firedTime = 0;
    bool isEntered = false;
  };

  struct Layer {
    const AnimatorLayer* definition;
    float weight = 1;
    std::vector<Run> runs;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Advance() override;

  void Prepare();
  void Reset();
  void SetTriggerNamed(std::string_view name) { SetTrigger(name); }
  void ResetTriggerNamed(std::string_view name) { ResetTrigger(name); }

  /// -1 when there is no such parameter.
  int IndexOf(NameId id) const;
  double Read(NameId id, Kind kind) const;
  void Write(NameId id, Kind kind, double value);

  /// Also leaves the shares of the state's motions in `weights_`.
  AnimatorStateInfo Inspect(const Run& run);
  void MoveOn(Layer& layer, float delta);
  bool Applies(const AnimatorTransition& transition, const Run& run) const;
  void TakeTransition(Layer& layer);
  void Sample(Layer& layer);
  void RunStateBehaviours(Layer& layer);

  std::shared_ptr<AnimatorController> controller_;
  /// In place of a controller: the one clip to play.
  std::shared_ptr<AnimationClip> clip_;

  /// One for each parameter. A double holds every int and every float.
  std::vector<double> values_;
  std::vector<Layer> layers_;
  /// This animator's copy of each of the controller's state behaviours.
  std::unordered_map<const StateBehaviour*, std::unique_ptr<StateBehaviour>> behaviours_;
  Rig rig_;
  std::vector<float> weights_;
  std::vector<AnimationEvent> events_;
  bool isInitialized_ = false;
};

}  // namespace engine
