/*
 * Receives messages that drive animators. Two of the receivers look for their animator on or below
 * their object and keep it, and one looks it up by name at each call. Named parameter sets are
 * applied once as they arrive, whereas an axis is stored and written again at each update.
 */
#include "presentation/events/AnimatorEventReceiver.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "framework/ComponentManager.h"
#include "presentation/FindBelow.h"
#include "presentation/events/AttributeEventReceiver.h"

namespace Kestrova {

void AnimatorEventReceiver::Describe(engine::Type<AnimatorEventReceiver>& type) {
  type.Method("Play", &AnimatorEventReceiver::Play).AfterLoad(&AnimatorEventReceiver::animator);
}

void AnimatorEventReceiver::Play(engine::Handle<AnimatorParameters> parameters) {
  // The bar's receiver is optional: it is looked up once at creation, and without one the
  // animation still plays.
  if (attributeEventReceiver_ && parameters->IsNamed("Die")) attributeEventReceiver_->Die();
  parameters->Apply(animator());
}

void AnimatorEventReceiver::OnCreate() { attributeEventReceiver_ = object().GetInChildren<AttributeEventReceiver>(); }

engine::Animator& AnimatorEventReceiver::animator() { return FindBelow(*this, animator_); }

void AnimatorComponentEventReceiver::Describe(engine::Type<AnimatorComponentEventReceiver>& type) {
  type.Required("_componentName", &AnimatorComponentEventReceiver::_componentName)
      .Method("PlayComponent", &AnimatorComponentEventReceiver::PlayComponent)
      .Method("PlayComponentOnAnimation", &AnimatorComponentEventReceiver::PlayComponentOnAnimation);
}

void AnimatorComponentEventReceiver::PlayComponent(engine::Handle<AnimatorParameters> parameters) {
  if (auto* animator = Nerq::ComponentManager<engine::Animator>::Find(_componentName)) parameters->Apply(*animator);
}

void AnimatorComponentEventReceiver::PlayComponentOnAnimation(engine::Handle<engine::AnimationEvent> event) {
  // An animation event that carries no AnimatorParameters is passed over silently.
  if (auto* parameters = dynamic_cast<AnimatorParameters*>(event->objectParameter.get())) PlayComponent(parameters);
}

void AxisEventReceiver::Describe(engine::Type<AxisEventReceiver>& type) {
  type.Method("SetAxis", &AxisEventReceiver::SetAxis).AfterLoad(&AxisEventReceiver::animator);
}

void AxisEventReceiver::SetAxis(engine::Handle<Parameters> parameters) {
  if (!parameters) return;
  // Takes at most the two axes, and a shorter set leaves the rest of axis_ as it was. The integers
  // are reinterpreted, not converted: 1065353216 becomes 1.0. An id without a value gives 0.
  for (int id = 0; id < std::min(parameters->count(), axis_.length()); ++id) {
    axis_[id] = std::bit_cast<float>(parameters->TryGet(id).value_or(0));
  }
}

// Repeated at each update because the animator's axes are relative to the object, which may have
// turned since the direction was set.
void AxisEventReceiver::OnUpdate() { SetAnimatorAxis(animator(), transform(), axis_); }

engine::Animator& AxisEventReceiver::animator() { return FindBelow(*this, animator_); }

}  // namespace Kestrova
