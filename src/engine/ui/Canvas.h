#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class CanvasMesh;

/// Draws the graphics below it in hierarchy order, with its `material`; canvases of one mode go by `sortingOrder`.
/// A canvas inside another is just a part of the outer one.
class Canvas final : public Renderer {
 public:
  enum class Mode {
    /// Stands in the scene, where every camera may see it.
    World,
    /// Fills the viewport of its camera, over all that the camera sees. Without a camera it is an overlay.
    Camera,
    /// Fills the screen, over everything. Its world coordinates are screen pixels.
    Overlay,
  };

  static void Describe(Type<Canvas>& type);

  /// The outermost canvas on or above an object.
  static Canvas* Of(const SceneObject& object);

  Mode mode() const { return mode_ == Mode::Camera && !worldCamera ? Mode::Overlay : mode_; }
  /// What converts between its points and the screen's: null for an overlay, else `worldCamera` or the main one.
  Camera* camera() const;
  /// Pixels to a canvas unit.
  float scaleFactor() const { return scaleFactor_; }

  Bounds bounds() const override;
  void Draw(RenderContext& context, const Material& with) override;

  Handle<Camera> worldCamera;

 private:
  friend class Canvases;

  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;
  void FitToScreen();

  Mode mode_ = Mode::Overlay;
  /// How far in front of its camera it stands.
  float planeDistance_ = 1;
  float scaleFactor_ = 1;
  /// Present while it is enabled and outermost.
  std::shared_ptr<CanvasMesh> mesh_;
};

}  // namespace engine::ui
