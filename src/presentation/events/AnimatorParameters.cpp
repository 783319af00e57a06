/*
 * Applies authored name and value pairs to an animator in list order, so a later entry for the
 * same name wins. A separate helper turns a world direction into the two blend axes.
 */
#include "presentation/events/AnimatorParameters.h"

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace Kestrova {
namespace {

constexpr engine::NameId kAxisX = "AxisX";
constexpr engine::NameId kAxisY = "AxisY";

}  // namespace

void AnimatorParameters::Parameter::Describe(engine::Type<Parameter>& type) {
  type.Required("name", &Parameter::name)
      .Field("value", &Parameter::value)
      .Field("type", &Parameter::type)
      .Shorthand("name");
}

void AnimatorParameters::Parameter::Apply(engine::Animator& animator) const {
  switch (type) {
    case ParameterType::Trigger:
      // For a trigger, 0 means set and any other value means reset, the reverse of how a Bool
      // reads its value.
      return value == 0 ? animator.SetTrigger(name) : animator.ResetTrigger(name);
    case ParameterType::Bool:
      return animator.SetBool(name, value != 0);
    case ParameterType::Int:
      return animator.SetInteger(name, engine::RoundToInt(value));
    case ParameterType::Float:
      return animator.SetFloat(name, value);
  }
}

void AnimatorParameters::Describe(engine::Type<AnimatorParameters>& type) {
  type.Field("_parameters", &AnimatorParameters::_parameters);
}

void AnimatorParameters::Apply(engine::Animator& animator) const {
  for (const Parameter& parameter : _parameters) parameter.Apply(animator);
}

void SetAnimatorAxis(engine::Animator& animator, const engine::Transform& space, glm::vec2 axis) {
  // The conjugate of a unit rotation is its inverse, so this goes from world to object space. For
  // an object turned 90 degrees about Y, the world axis (1, 0) becomes AxisX 0 and AxisY 1, which
  // is straight ahead.
  const glm::vec3 local = glm::conjugate(space.rotation()) * glm::vec3(axis.x, 0, axis.y);
  animator.SetFloat(kAxisX, local.x);
  animator.SetFloat(kAxisY, local.z);
}

}  // namespace Kestrova
