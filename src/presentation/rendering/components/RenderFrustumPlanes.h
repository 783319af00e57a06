#pragma once

#include <array>

#include "engine/core/Lists.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace Nerq {

/// What a camera sees, in a form that jobs may read.
class RenderFrustumPlanes {
 public:
  enum class IntersectResult { Out, In, Partial };

  RenderFrustumPlanes() = default;
  explicit RenderFrustumPlanes(const engine::Camera& camera);

  /// Left, right, bottom, top, near and far, with their normals inward. Any other index gives zeros.
  glm::vec4 operator[](int index) const { return engine::IsIndexOf(index, planes_) ? planes_[index] : glm::vec4(); }
  /// The box around its eight corners.
  const engine::Bounds& aabb() const { return aabb_; }

  /// A box that only touches from outside is out; one beyond a corner may count as partly in.
  IntersectResult Intersect(const engine::Bounds& box) const {
    const glm::vec4 center(box.center(), 1);
    const glm::vec3 extents = box.extents();
    bool isInside = true;
    for (const glm::vec4& plane : planes_) {
      const float distance = glm::dot(plane, center);
      const float radius = glm::dot(glm::abs(glm::vec3(plane)), extents);
      if (distance + radius <= 0) return IntersectResult::Out;
      isInside &= distance > radius;
    }
    return isInside ? IntersectResult::In : IntersectResult::Partial;
  }

  /// 0 on the near plane and -1 on the far one.
  float DepthOf(glm::vec3 point) const {
    return glm::dot(planes_[kNear], glm::vec4(point, 1)) / -(planes_[kNear].w + planes_[kFar].w);
  }

 private:
  static constexpr int kNear = 4;
  static constexpr int kFar = 5;

  std::array<glm::vec4, 6> planes_;
  engine::Bounds aabb_;
};

}  // namespace Nerq
