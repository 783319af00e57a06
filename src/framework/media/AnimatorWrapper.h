#pragma once

#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"

namespace Nerq {

/// Stands between scene events and the first animator on or below its object, and holds changes back until that
/// animator is ready. A strict change is made only when the parameter exists with the right kind.
class AnimatorWrapper final : public engine::Behaviour {
 public:
  using Kind = engine::AnimatorParameter::Kind;

  static void Describe(engine::Type<AnimatorWrapper>& type);

  /// Null when there is no animator.
  engine::Animator* instance();

  /// The parameter's kind. These three find nothing until the animator is ready.
  std::optional<Kind> ContainsParameter(engine::NameId id);
  bool ContainsParameter(engine::NameId id, Kind kind) { return ContainsParameter(id) == kind; }
  /// Zero for a name that no parameter has.
  engine::NameId GetParameterID(std::string_view name);

  float GetFloat(engine::NameId id);
  int GetInteger(engine::NameId id);

  /// These act at once.
  void ResetTrigger(engine::NameId id, bool isStrict = false);
  void SetTrigger(engine::NameId id, bool isStrict = false);
  void SetFloat(engine::NameId id, float value);

  /// These act through Do.
  void ResetTriggerOnInit(std::string_view name);
  void SetTriggerOnInit(std::string_view name);
  void SetBool(engine::NameId id, bool value, bool isStrict = false);
  void SetInteger(engine::NameId id, int value, bool isStrict = false);
  void SetLayerWeight(int layer, float weight);

  /// Runs the action now or when the animator is ready. Before an animator has been found, it is dropped.
  void Do(std::function<void()> action);

  /// Despite its name, this takes a snapshot of the parameters and layer weights. Triggers are left out.
  void RestoreValues();
  /// Writes the snapshot back.
  void PlaybackValues();

  /// Raised once, when the wrapper becomes ready.
  engine::Event<> onInit;

 private:
  using ParameterValue = std::variant<std::monostate, float, int, bool>;

  void OnEnable() override;

  /// Answers whether the wrapper is ready.
  bool Init();
  engine::Task WaitForAnimator();
  void BecomeReady();
  bool Allows(engine::NameId id, Kind kind, bool isStrict);
  ParameterValue ValueOf(const engine::AnimatorParameter& parameter) const;

  void ResetTriggerNamed(std::string_view name) { ResetTrigger(name); }
  void SetTriggerNamed(std::string_view name) { SetTrigger(name); }

  engine::Handle<engine::Animator> animator_;
  std::optional<std::vector<engine::AnimatorParameter>> parameters_;
  std::vector<std::function<void()>> heldBack_;
  std::vector<float> layerWeights_;
  std::vector<ParameterValue> values_;
};

}  // namespace Nerq
