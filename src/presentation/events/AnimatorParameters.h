#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "presentation/events/MessageEvent.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Kestrova {

/// Values for an animator's parameters. Receivers also answer to the names "Hit", "Die" and "Respawn".
class AnimatorParameters final : public MessageEvent {
 public:
  enum class ParameterType { Trigger, Bool, Int, Float };

  struct Parameter {
    static void Describe(engine::Type<Parameter>& type);

    void Apply(engine::Animator& animator) const;

    std::string name;

    /// A trigger is set by 0, and reset by anything else.
    float value = 0;
    ParameterType type = ParameterType::Trigger;
  };

  static void Describe(engine::Type<AnimatorParameters>& type);

  void Apply(engine::Animator& animator) const;

  std::vector<Parameter> _parameters;
};

/// Sets "AxisX" and "AxisY" to a direction along the world's x and z, as it is seen from `space`.
void SetAnimatorAxis(engine::Animator& animator, const engine::Transform& space, glm::vec2 axis);

}  // namespace Kestrova
