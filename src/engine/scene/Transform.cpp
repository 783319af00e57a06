/*
 * Works out world poses by climbing the chain of parents on each call, and turns world values into
 * local ones for the setters. Every setter ends in SetLocal, the one place that stores the values
 * and tells the observer.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

glm::vec3 Unscale(glm::vec3 vector, const glm::vec3& scale) {
  // A flattened axis has no inverse, so it gives 0 instead of an infinity or NaN.
  for (int axis = 0; axis < 3; ++axis) vector[axis] = scale[axis] == 0 ? 0 : vector[axis] / scale[axis];
  return vector;
}

}  // namespace

void Transform::SetLocal(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
  // Compared before the old values are overwritten; the call comes after all three are stored, so
  // the observer sees the new pose.
  const bool tellsObserver = observer_ && (position != position_ || rotation != rotation_ || scale != scale_);
  position_ = position;
  rotation_ = rotation;
  scale_ = scale;
  if (tellsObserver) observer_->OnTransformChanged();
}

glm::vec3 Transform::position() const { return parent() ? parent()->ToWorld(position_) : position_; }

glm::quat Transform::rotation() const { return parent() ? parent()->rotation() * rotation_ : rotation_; }

glm::vec3 Transform::scale() const { return parent() ? parent()->scale() * scale_ : scale_; }

void Transform::set_position(const glm::vec3& position) {
  set_localPosition(parent() ? parent()->ToLocal(position) : position);
}

void Transform::set_rotation(const glm::quat& rotation) {
  // The conjugate undoes a rotation only while quaternions have unit length.
  set_localRotation(parent() ? glm::conjugate(parent()->rotation()) * rotation : rotation);
}

void Transform::SetPose(const glm::vec3& position, const glm::quat& rotation) {
  set_position(position);
  set_rotation(rotation);
}

void Transform::set_scale(const glm::vec3& scale) {
  set_localScale(parent() ? Unscale(scale, parent()->scale()) : scale);
}

glm::mat4 Transform::localToParent() const { return ComposeMatrix(position_, rotation_, scale_); }

glm::mat4 Transform::localToWorld() const {
  return parent() ? parent()->localToWorld() * localToParent() : localToParent();
}

glm::vec3 Transform::ToWorld(const glm::vec3& localPoint) const {
  // Scale, then rotation, then position; ToLocal undoes them in reverse. Unrotated, with scale 2
  // and position 1, a coordinate of 3 becomes 7, and (7 - 1) / 2 gives 3 again.
  const glm::vec3 inParent = position_ + rotation_ * (scale_ * localPoint);
  return parent() ? parent()->ToWorld(inParent) : inParent;
}

glm::vec3 Transform::ToLocal(const glm::vec3& worldPoint) const {
  const glm::vec3 inParent = parent() ? parent()->ToLocal(worldPoint) : worldPoint;
  return Unscale(glm::conjugate(rotation_) * (inParent - position_), scale_);
}

const Transform* Transform::parent() const { return object_.parent() ? &object_.parent()->transform() : nullptr; }

}  // namespace engine
