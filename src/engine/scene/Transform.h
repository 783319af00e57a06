#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

/// Hears of every change to one transform's local values, on the thread that makes it.
class TransformObserver {
 public:
  virtual void OnTransformChanged() = 0;

 protected:
  ~TransformObserver() = default;
};

/// The pose of a scene object. World values are worked out on each call and nothing is cached, so jobs may write
/// different transforms at once as long as none is the ancestor of another.
class Transform {
 public:
  explicit Transform(SceneObject& object) : object_(object) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  const glm::vec3& localPosition() const { return position_; }
  const glm::quat& localRotation() const { return rotation_; }
  const glm::vec3& localScale() const { return scale_; }
  void set_localPosition(const glm::vec3& position) { SetLocal(position, rotation_, scale_); }
  void set_localRotation(const glm::quat& rotation) { SetLocal(position_, rotation, scale_); }
  void set_localScale(const glm::vec3& scale) { SetLocal(position_, rotation_, scale); }
  void SetLocal(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);

  glm::vec3 position() const;
  glm::quat rotation() const;
  /// The product of the scales up to the root: exact only without rotated, unevenly scaled ancestors.
  glm::vec3 scale() const;
  void set_position(const glm::vec3& position);
  void set_rotation(const glm::quat& rotation);
  void set_scale(const glm::vec3& scale);
  void SetPose(const glm::vec3& position, const glm::quat& rotation);

  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }

  glm::mat4 localToParent() const;
  glm::mat4 localToWorld() const;
  glm::vec3 ToWorld(const glm::vec3& localPoint) const;
  /// An axis scaled to nothing gives 0.
  glm::vec3 ToLocal(const glm::vec3& worldPoint) const;

  /// At most one; it must clear itself before it goes.
  void set_observer(TransformObserver* observer) { observer_ = observer; }

 private:
  const Transform* parent() const;

  SceneObject& object_;
  TransformObserver* observer_ = nullptr;
  glm::vec3 position_{0};
  glm::quat rotation_{1, 0, 0, 0};
  glm::vec3 scale_{1};
};

}  // namespace engine
