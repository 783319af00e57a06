/*
 * Turns a bar's value into an animator parameter: a float written on update, or a trigger fired as
 * a value is set. The animator is looked up by the object's name when none is given.
 */
#include "framework/ui/progress/AnimatorProgressbar.h"

#include "engine/core/Type.h"
#include "framework/ComponentManager.h"

namespace Nerq::UI {

void AnimatorProgressbar::Describe(engine::Type<AnimatorProgressbar>& type) {
  type.Base<Progressbar>()
      .Field("type", &AnimatorProgressbar::type)
      .Field("smoothTime", &AnimatorProgressbar::smoothTime)
      .Field("maxSpeed", &AnimatorProgressbar::maxSpeed)
      .Field("paramterName", &AnimatorProgressbar::paramterName)
      .Field("animator", &AnimatorProgressbar::animator);
}

engine::SceneObject* AnimatorProgressbar::root() { return FindAnimator() ? &animator->object() : &object(); }

void AnimatorProgressbar::set_value(float value) {
  // Compared before the base call, which overwrites the shown value while the bar is not enabled.
  // With 0.3 shown, setting 0.5 fires a positive trigger, and setting it again fires once more
  // while the easing is still below 0.5.
  const bool triggers =
      (type == Type::TriggerPositive && value > shownValue_) || (type == Type::TriggerNegative && value < shownValue_);
  if (FindAnimator() && triggers) animator->SetTrigger(paramterName);
  EasedProgressbar::set_value(value);
}

void AnimatorProgressbar::OnUpdate() {
  if (smoothTime > 0 && maxSpeed > 0) {
    Ease(maxSpeed);
  } else {
    shownValue_ = _value;
  }
  if (type == Type::Float && FindAnimator() && animator->isActiveAndEnabled()) {
    animator->SetFloat(paramterName, shownValue_);
  }
}

engine::Animator* AnimatorProgressbar::FindAnimator() {
  if (!animator) animator = ComponentManager<engine::Animator>::Find(name());
  return animator.get();
}

}  // namespace Nerq::UI
