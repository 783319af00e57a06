/*
 * Passes the stick's direction to the animator each frame, as seen from the animator's own
 * transform, so the two axes change when the character turns even if the stick is held still.
 */
#include "presentation/input/JoystickAnimatorController.h"

#include "character/input/Joystick.h"
#include "engine/animation/Animator.h"
#include "presentation/FindBelow.h"
#include "presentation/events/AnimatorParameters.h"

namespace Kestrova {

void JoystickAnimatorController::Describe(engine::Type<JoystickAnimatorController>& type) {
  type.AfterLoad(&JoystickAnimatorController::animator);
}

void JoystickAnimatorController::Update(engine::Animator& animator) {
  SetAnimatorAxis(animator, animator.transform(), Joystick::axis());
}

engine::Animator& JoystickAnimatorController::animator() { return FindBelow(*this, animator_); }

}  // namespace Kestrova
