#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "framework/ui/progress/Progressbar.h"

namespace Nerq::UI {

/// Drives a parameter of an animator. It eases only when both `smoothTime` and `maxSpeed` are set.
class AnimatorProgressbar final : public EasedProgressbar {
 public:
  enum class Type {
    /// The parameter follows the shown value.
    Float,
    /// The parameter is a trigger, set by every value above the shown one.
    TriggerPositive,
    /// The same for every value below it.
    TriggerNegative,
  };

  static void Describe(engine::Type<AnimatorProgressbar>& type);

  engine::SceneObject* root() override;
  float value() const override { return shownValue_; }
  void set_value(float value) override;

  Type type = Type::Float;
  float maxSpeed = 0;
  std::string paramterName;
  /// When absent, the one that is published under the name of the bar's object.
  engine::Handle<engine::Animator> animator;

 private:
  void OnUpdate() override;
  engine::Animator* FindAnimator();
};

}  // namespace Nerq::UI
