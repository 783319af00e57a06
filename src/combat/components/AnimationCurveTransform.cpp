/*
 * Samples curves into a transform that the caller passes in. Components without a curve keep the
 * value they came with, so the transform must hold sensible values beforehand. The version that
 * takes an entity first looks up its clock, then hands over to the one that takes a time.
 */
#include "combat/components/AnimationCurveTransform.h"

#include "combat/components/AnimationCurve.h"
#include "engine/core/Type.h"
#include "engine/ecs/Hierarchy.h"

namespace Kestrova {
namespace {

void Sample(const SharedCurve& curve, float time, float& value) {
  if (curve) value = curve->Evaluate(time);
}

}  // namespace

void AnimationCurve3::Describe(engine::Type<AnimationCurve3>& type) {
  type.Field("x", &AnimationCurve3::x).Field("y", &AnimationCurve3::y).Field("z", &AnimationCurve3::z);
}

void AnimationCurve3::Evaluate(float time, glm::vec3& value) const {
  Sample(x, time, value.x);
  Sample(y, time, value.y);
  Sample(z, time, value.z);
}

void AnimationCurve4::Describe(engine::Type<AnimationCurve4>& type) {
  type.Base<AnimationCurve3>().Field("w", &AnimationCurve4::w);
}

void AnimationCurve4::Evaluate(float time, glm::quat& value) const {
  Sample(x, time, value.x);
  Sample(y, time, value.y);
  Sample(z, time, value.z);
  Sample(w, time, value.w);
  // Sampled components beside old ones can leave the quaternion without unit length. If only x has
  // a curve and it gives 1 on an identity rotation, x and w are both 1, and normalising makes each
  // about 0.71.
  if (!(x && y && z && w)) value = glm::normalize(value);
}

void AnimationCurveRotation::Describe(engine::Type<AnimationCurveRotation>& type) {
  type.Field("type", &AnimationCurveRotation::type).Field("value", &AnimationCurveRotation::value);
}

void AnimationCurveRotation::Evaluate(float time, glm::quat& rotation) const {
  if (type == AnimationCurveRotationType::Quaternion) {
    value.Evaluate(time, rotation);
  } else if (value.x || value.y || value.z) {
    // Starts from the present angles so that an axis without a curve keeps its own. With no x, y
    // or z curve the rotation is not converted at all.
    glm::vec3 degrees = engine::ToEulerDegrees(rotation);
    value.Evaluate(time, degrees);
    rotation = engine::FromEulerDegrees(degrees);
  }
}

void AnimationCurveTransform::Evaluate(float time, ecs::LocalTransform& transform) const {
  Sample(scale, time, transform.scale);
  position.Evaluate(time, transform.position);
  rotation.Evaluate(time, transform.rotation);
}

bool AnimationCurveTransform::Evaluate(const ecs::World& world, ecs::Entity entity,
                                       ecs::LocalTransform& transform) const {
  const auto* time = ecs::FindNearest<AnimationCurveTime>(world, entity);
  if (time) Evaluate(time->value, transform);
  return time != nullptr;
}

}  // namespace Kestrova
