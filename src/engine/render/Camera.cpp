/*
 * Converts between world, view and screen for a camera, and keeps the lists that are to be played
 * at moments of its drawing. The matrices are computed anew on each call from the transform, the
 * viewport and the target's size, so they follow changes at once but are worth keeping in a local
 * for repeated use. Enabled cameras register with Graphics, where Main looks for them.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Type.h"
#include "engine/host/Screen.h"
#include "engine/render/CommandList.h"
#include "engine/render/Graphics.h"

namespace engine {

bool Frustum::Touches(const Bounds& box) const {
  const glm::vec4 center(box.center(), 1);
  return std::ranges::all_of(planes, [&](const glm::vec4& plane) {
    // The second term is the box's reach along the normal. A centre 1.5 outside with a reach of 2
    // gives 0.5, so the box still counts.
    return glm::dot(plane, center) + glm::dot(glm::abs(glm::vec3(plane)), box.extents()) >= 0;
  });
}

void Camera::Describe(Type<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView).Field("orthographicSize", &Camera::orthographicSize);
  type.Field("nearClip", &Camera::nearClip).Field("farClip", &Camera::farClip).Field("viewport", &Camera::viewport);
  type.Field("clearing", &Camera::clearing).Field("background", &Camera::background).Field("order", &Camera::order);
  type.Field("layerMask", &Camera::layerMask).Field("isMain", &Camera::isMain);
  type.Field("hasDepthTexture", &Camera::hasDepthTexture).Method("targetTexture", &Camera::set_targetTexture);
}

Camera* Camera::Main() {
  const auto cameras = Get<Graphics>().cameras();
  // Where several cameras qualify, the one that was enabled first wins.
  const auto found = std::ranges::find_if(cameras, [](Camera* camera) { return camera->isMain && !camera->target(); });
  return found == cameras.end() ? nullptr : *found;
}

Rect Camera::pixelRect() const {
  const glm::vec2 size = target_ ? target_.size() : Get<Screen>().size();
  // Rounds the edges rather than the size, so viewports that share an edge meet without a gap or
  // an overlap.
  return {glm::round(viewport.min * size), glm::round(viewport.max * size)};
}

float Camera::aspect() const {
  const Rect pixels = pixelRect();
  // An empty viewport gives 1, which avoids a division by zero in the projection.
  return pixels.empty() ? 1 : pixels.width() / pixels.height();
}

glm::mat4 Camera::viewToWorld() const {
  // The -1 turns the object's forward axis, +Z, into the -Z that view space looks along.
  return ComposeMatrix(transform().position(), transform().rotation(), {1, 1, -1});
}

glm::mat4 Camera::worldToView() const { return glm::inverse(viewToWorld()); }

glm::mat4 Camera::projection() const {
  if (!IsSet(orthographicSize)) return glm::perspective(glm::radians(fieldOfView), aspect(), nearClip, farClip);
  const glm::vec2 half(orthographicSize * aspect(), orthographicSize);
  return glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Frustum Camera::frustum() const {
  const glm::mat4 rows = glm::transpose(projection() * worldToView());
  Frustum frustum;
  for (int i = 0; i < 6; ++i) {
    // A point is inside where -w <= x <= w, and likewise for y and z. Even planes are the lower
    // limits, w + x >= 0, and odd ones the upper, w - x >= 0.
    const glm::vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
    frustum.planes[i] = plane / glm::length(glm::vec3(plane));
  }
  return frustum;
}

glm::vec3 Camera::WorldToScreen(glm::vec3 point) const {
  const glm::vec4 inView = worldToView() * glm::vec4(point, 1);
  const glm::vec4 clip = projection() * inView;
  // A point level with a perspective camera has no place on the screen, and gets the middle of the
  // viewport.
  const glm::vec2 fromCenter = clip.w == 0 ? glm::vec2() : glm::vec2(clip) / clip.w;
  return {pixelRect().PointAt(fromCenter * 0.5f + 0.5f), -inView.z};
}

glm::vec3 Camera::ScreenToWorld(glm::vec3 point) const {
  const Rect pixels = pixelRect();
  // Both axes are divided by the height, so x already contains the aspect: the right edge of 200
  // by 100 pixels gives 2.
  const glm::vec2 fromCenter = (glm::vec2(point) - pixels.center()) * 2.f / std::max(pixels.height(), 1.f);
  // In perspective the visible height grows with distance: at 90 degrees and a distance of 10,
  // half of it is 10.
  const float halfHeight =
      IsSet(orthographicSize) ? orthographicSize : point.z * std::tan(glm::radians(fieldOfView) / 2);
  return TransformPoint(viewToWorld(), {fromCenter * halfHeight, -point.z});
}

Ray Camera::ScreenToRay(glm::vec2 point) const {
  const glm::vec3 origin = ScreenToWorld({point, nearClip});
  // Taking the direction from two points serves both projections; without perspective the rays
  // come out parallel.
  return {origin, NormalizeSafe(ScreenToWorld({point, farClip}) - origin)};
}

void Camera::set_targetTexture(std::shared_ptr<RenderTexture> texture) {
  targetTexture_ = std::move(texture);
  target_ = targetTexture_;
}

void Camera::Attach(CameraEvent event, std::shared_ptr<const CommandList> list) {
  attached_.emplace_back(event, std::move(list));
}

void Camera::Detach(CameraEvent event, const std::shared_ptr<const CommandList>& list) {
  // Removes every matching entry, so a list that was attached twice to this event is gone after
  // one call.
  std::erase(attached_, std::pair(event, list));
}

void Camera::PlayAttached(CameraEvent event, RenderContext& context) const {
  for (const auto& [at, list] : attached_) {
    if (at == event) list->Play(context);
  }
}

void Camera::OnEnable() { Get<Graphics>().cameras_.push_back(this); }

// Graphics holds plain pointers, so a camera has to leave the list before it is destroyed.
void Camera::OnDisable() { std::erase(Get<Graphics>().cameras_, this); }

}  // namespace engine
