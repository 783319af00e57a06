/*
 * Turns gyroscope rotation or the pointer's position into a target from -1 to 1 on two axes, then
 * eases a second value towards it and hands that to the animator. A gyroscope that is present but
 * not enabled leaves the target where it was.
 */
#include "presentation/rendering/globals/GyroscopeAnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"

namespace Kestrova {

void GyroscopeAnimatorController::Describe(engine::Type<GyroscopeAnimatorController>& type) {
  using Self = GyroscopeAnimatorController;
  type.Field("smoothTime", &Self::smoothTime)
      .Field("maxSpeed", &Self::maxSpeed)
      .Field("animatorParameterX", &Self::animatorParameterX)
      .Field("animatorParameterY", &Self::animatorParameterY)
      .Field("scale", &Self::scale);
}

void GyroscopeAnimatorController::OnStart() { animator_ = object().Get<engine::Animator>(); }

void GyroscopeAnimatorController::OnUpdate() {
  if (!animator_) return;
  const engine::Input& input = engine::Get<engine::Input>();
  if (!input.gyroscope.isPresent) {
    // On a screen 1920 wide, a pointer at 0 gives -1, at 960 gives 0 and at 1920 gives 1.
    delta_ = input.pointer() / glm::vec2(engine::Get<engine::Screen>().size()) * 2.f - 1.f;
  } else if (input.gyroscope.isEnabled) {
    delta_ += glm::vec2(input.gyroscope.rotationRate) * scale;
  }
  // Rotation adds up from frame to frame. Without the limit it would run past the end, and turning
  // back would show no effect until the excess was undone.
  delta_ = glm::clamp(delta_, -1.f, 1.f);
  value_ = engine::SmoothDamp(value_, delta_, velocity_, smoothTime, maxSpeed, engine::Time::delta());

  if (!animatorParameterX.empty()) animator_->SetFloat(animatorParameterX, value_.y);
  if (!animatorParameterY.empty()) animator_->SetFloat(animatorParameterY, value_.x);
}

}  // namespace Kestrova
