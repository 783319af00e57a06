#pragma once

#include <memory>

#include "engine/core/Curve.h"
#include "engine/ecs/Transforms.h"

namespace Kestrova {

/// A curve that all instances of a template share. Null leaves its value alone.
using SharedCurve = std::shared_ptr<const engine::Curve>;

/// A curve for each component of a vector.
struct AnimationCurve3 {
  static void Describe(engine::Type<AnimationCurve3>& type);

  void Evaluate(float time, glm::vec3& value) const;

  SharedCurve x, y, z;
};

/// A curve for each component of a quaternion.
struct AnimationCurve4 : AnimationCurve3 {
  static void Describe(engine::Type<AnimationCurve4>& type);

  using AnimationCurve3::Evaluate;
  /// Normalises the result unless all four curves are there.
  void Evaluate(float time, glm::quat& value) const;

  SharedCurve w;
};

/// What a rotation's curves give. Both kinds of Euler angles are degrees, and work alike.
enum class AnimationCurveRotationType { Quaternion, EulerAngles, EulerAnglesRaw };

/// The curves of a rotation. Euler angles use only x, y and z.
struct AnimationCurveRotation {
  static void Describe(engine::Type<AnimationCurveRotation>& type);

  void Evaluate(float time, glm::quat& rotation) const;

  AnimationCurveRotationType type = AnimationCurveRotationType::EulerAngles;
  AnimationCurve4 value;
};

/// Moves an entity's local transform by the nearest AnimationCurveTime, its own or an ancestor's.
struct AnimationCurveTransform {
  void Evaluate(float time, ecs::LocalTransform& transform) const;
  /// At the entity's curve time. False, and nothing is evaluated, when it has none.
  bool Evaluate(const ecs::World& world, ecs::Entity entity, ecs::LocalTransform& transform) const;

  SharedCurve scale;
  AnimationCurve3 position;
  AnimationCurveRotation rotation;
};

/// Makes the curves add their change to whatever else moves the entity.
struct AnimationCurveMotion {
  /// What they gave in the last frame.
  ecs::LocalTransform localTransform;
};

}  // namespace Kestrova
