#pragma once

#include <optional>

#include "engine/physics/collision/Collider.h"

namespace engine::physics {

/// One part of a collider as content writes it: at most one of the four shapes, where it is, and what it is like.
struct ShapeAuthoring {
  /// Stands along Y. The height includes the caps.
  struct UprightCapsule {
    static void Describe(Type<UprightCapsule>& type);

    float radius = 0;
    float height = 0;
  };

  struct TriangleMesh {
    static void Describe(Type<TriangleMesh>& type);

    std::vector<glm::vec3> vertices;
    std::vector<glm::uvec3> triangles;
  };

  static void Describe(Type<ShapeAuthoring>& type);

  /// Appends its leaves, stretched by `scale`. What it does not say about them is taken from `whole`.
  void AddLeaves(std::vector<Leaf>& leaves, const ShapeAuthoring& whole, glm::vec3 scale) const;

  /// A radius.
  std::optional<float> sphere;
  std::optional<UprightCapsule> capsule;
  /// A size.
  std::optional<glm::vec3> box;
  std::optional<TriangleMesh> mesh;
  glm::vec3 center;
  glm::quat rotation;

  std::optional<Layers> belongsTo;
  std::optional<Layers> collidesWith;
  std::optional<int> group;
  std::optional<Response> response;
  std::optional<float> friction;
  std::optional<float> restitution;

 private:
  void Check() const;
  std::vector<Shape> Shapes(glm::vec3 scale) const;
};

}  // namespace engine::physics
