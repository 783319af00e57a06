/*
 * Gives an outermost canvas a mesh of its graphics and, unless it stands in the scene, sizes and
 * places it to fill its viewport. Enabling creates the mesh and registers the canvas, and
 * disabling undoes this in reverse. A change of parent runs both in turn, since nesting decides
 * whether a canvas has a mesh of its own.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Type.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasMesh.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Canvases.h"

namespace engine::ui {

void Canvas::Describe(Type<Canvas>& type) {
  type.Base<Renderer>()
      .Field("mode", &Canvas::mode_)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance_);
}

// The parents are asked first, so the canvas nearest the root wins.
Canvas* Canvas::Of(const SceneObject& object) {
  Canvas* outer = object.parent() ? Of(*object.parent()) : nullptr;
  return outer ? outer : object.Get<Canvas>();
}

Camera* Canvas::camera() const {
  if (mode() == Mode::Overlay) return nullptr;
  // A Camera canvas without `worldCamera` already counts as an overlay, so the main camera only
  // serves World canvases.
  return worldCamera ? worldCamera.get() : Camera::Main();
}

Bounds Canvas::bounds() const { return mesh_->bounds().Transformed(transform().localToWorld()); }

void Canvas::Draw(RenderContext& context, const Material& with) {
  glm::mat4 toWorld = transform().localToWorld();
  // What is turned out of the plane of an overlay must not leave the depth range of the screen.
  if (mode() == Mode::Overlay) toWorld = glm::scale(glm::mat4(1), {1, 1, 0}) * toWorld;
  mesh_->Draw(context, with, toWorld, camera());
}

void Canvas::OnEnable() {
  if (Of(object()) != this) return;
  mesh_ = std::make_shared<CanvasMesh>(object());
  Get<Canvases>().Add(*this);
  if (mode_ == Mode::World) Renderer::OnEnable();
  FitToScreen();
}

void Canvas::OnDisable() {
  if (!mesh_) return;
  if (mode_ == Mode::World) Renderer::OnDisable();
  Get<Canvases>().Remove(*this);
  mesh_.reset();
}

void Canvas::OnParentChanged() {
  OnDisable();
  OnEnable();
}

void Canvas::FitToScreen() {
  if (mode_ == Mode::World) return;
  const Camera* through = camera();
  const Rect pixels = through ? through->pixelRect() : Rect{{0, 0}, Get<Screen>().size()};
  // An empty viewport would lead to divisions by zero below.
  if (pixels.empty()) return;
  const auto* scaler = object().Get<CanvasScaler>();
  scaleFactor_ = scaler && scaler->enabled() ? scaler->ScaleFor(pixels.size()) : 1;
  RectTransform::Of(object()).set_size(pixels.size() / scaleFactor_);

  const auto toWorld = [&](glm::vec2 point) {
    return through ? through->ScreenToWorld({point, planeDistance_}) : glm::vec3(point, 0);
  };
  // The viewport's diagonal in world units over that in pixels, which is 1 for an overlay. An
  // overlay of 540 by 960 pixels with a scale factor of 0.5 thus gets a rectangle of 1080 by 1920
  // units and a local scale of 0.5.
  const float worldPerPixel = glm::distance(toWorld(pixels.min), toWorld(pixels.max)) / glm::length(pixels.size());
  transform().SetPose(toWorld(pixels.center()), through ? through->transform().rotation() : glm::quat());
  transform().set_localScale(glm::vec3(scaleFactor_ * worldPerPixel));
}

}  // namespace engine::ui
