#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/Component.h"

namespace engine::ecs {

class World;

/// An entity's place in its parent's space, or in the world when it has no parent.
struct LocalTransform {
  glm::vec3 position;
  glm::quat rotation;
  float scale = 1;

  static LocalTransform At(const Pose& pose) { return {pose.position, pose.rotation}; }
  /// The scale is that of the matrix's X axis.
  static LocalTransform FromMatrix(const glm::mat4& matrix) {
    return {matrix[3], RotationOf(matrix), glm::length(matrix[0])};
  }

  Pose pose() const { return {position, rotation}; }
  glm::vec3 forward() const { return rotation * kForward; }
  glm::vec3 up() const { return rotation * kUp; }
  glm::mat4 ToMatrix() const { return ComposeMatrix(position, rotation, glm::vec3(scale)); }
};

/// Applied before the local transform, for a scale that is not uniform. Children inherit it.
struct PostTransformMatrix {
  glm::mat4 value{1};
};

/// Computed late in the transform phase. What is written to it lasts until the transforms it comes from change; a
/// component whose `WriteGroup` it is takes over computing it.
struct LocalToWorld {
  glm::mat4 value{1};

  glm::vec3 position() const { return value[3]; }
  glm::quat rotation() const { return RotationOf(value); }
  Pose pose() const { return {position(), rotation()}; }
};

/// When the parent is destroyed, the link is removed and the entity stays where it was in the world.
struct Parent {
  Entity entity;

  static constexpr std::array kEntityFields{&Parent::entity};
};

/// The other side of the Parent links, brought up to date at the start of each transform phase.
struct Child {
  Entity entity;

  static constexpr auto kKind = kBuffer;
  static constexpr std::array kEntityFields{&Child::entity};
};

/// The world matrix as the local transforms up the parent chain give it now, for when LocalToWorld may be stale. A
/// missing transform counts as the identity. Safe in jobs that write no transforms.
glm::mat4 ComputeLocalToWorld(const World& world, Entity entity);

}  // namespace engine::ecs
