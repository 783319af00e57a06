/*
 * Copies a camera's planes and the box around its view when constructed, with the near and far
 * planes rebuilt from the transform.
 */
#include "presentation/rendering/components/RenderFrustumPlanes.h"

#include "engine/render/Camera.h"

namespace Nerq {

RenderFrustumPlanes::RenderFrustumPlanes(const engine::Camera& camera)
    : planes_(camera.frustum().planes), aabb_(engine::Bounds::Empty()) {
  // Taken from the projection, these two are too coarse to measure depth by.
  const glm::vec3 forward = camera.transform().forward();
  const float eye = glm::dot(camera.transform().position(), forward);
  // With the eye at 10 along forward and a near distance of 0.5, w is -10.5, so a point at 10.5
  // gives 0.
  planes_[kNear] = {forward, -eye - camera.nearClip};
  planes_[kFar] = {-forward, eye + camera.farClip};

  const engine::Rect pixels = camera.pixelRect();
  for (const float distance : {camera.nearClip, camera.farClip}) {
    for (const glm::vec2& corner : {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 0), glm::vec2(1, 1)}) {
      aabb_.Encapsulate(camera.ScreenToWorld({pixels.PointAt(corner), distance}));
    }
  }
}

}  // namespace Nerq
