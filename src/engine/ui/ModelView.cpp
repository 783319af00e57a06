/*
 * Draws child models into a texture through a camera of their own and shows that texture as an
 * image. Enabling borrows a layer from a shared pool and limits the camera to it; disabling gives
 * it back. Each late update moves the children onto that layer, scales the clip range and refits
 * the target to the pixels covered.
 */
#include "engine/ui/ModelView.h"

#include <bitset>

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

// The camera ignores scale, so its range is given in the models' own units and scaled with the canvas.
constexpr float kNearClip = 0.3f;
constexpr float kFarClip = 50;

/// Lends out the layers that cameras leave alone.
class PrivateLayers {
 public:
  // The lowest free layer wins. The search ends at the bitset's size, 32.
  std::optional<int> Take() {
    for (int layer = Camera::kFirstPrivateLayer; layer < int(taken_.size()); ++layer) {
      if (taken_[layer]) continue;
      taken_.set(layer);
      return layer;
    }
    return std::nullopt;
  }

  void Return(int layer) { taken_.reset(layer); }

 private:
  std::bitset<32> taken_;
};

void MoveChildrenToLayer(SceneObject& object, int layer) {
  for (SceneObject& child : object.children()) {
    child.set_layer(layer);
    MoveChildrenToLayer(child, layer);
  }
}

}  // namespace

void ModelView::Describe(Type<ModelView>& type) {
  type.Base<RawImage>().Required("camera", &ModelView::camera_).Field("fitsTexture", &ModelView::fitsTexture);
}

void ModelView::OnEnable() {
  RawImage::OnEnable();
  layer_ = Global<PrivateLayers>().Take();
  if (!layer_) LogWarning("{}: too many model views are shown at once", name());
  camera_->isMain = false;
  camera_->background = kClear;
  // Without a layer the mask is empty, so the camera picks out no objects.
  camera_->layerMask = layer_ ? 1u << *layer_ : 0;
  FitTexture();
}

void ModelView::OnDisable() {
  if (layer_) Global<PrivateLayers>().Return(*layer_);
}

void ModelView::OnLateUpdate() {
  // Repeated each frame to catch children that were added or given another layer since.
  if (layer_) MoveChildrenToLayer(object(), *layer_);
  const float scale = transform().scale().y;
  camera_->nearClip = kNearClip * scale;
  camera_->farClip = kFarClip * scale;
  FitTexture();
}

void ModelView::OnPopulateMesh(Geometry& mesh) {
  if (layer_) RawImage::OnPopulateMesh(mesh);
}

void ModelView::FitTexture() {
  if (!fitsTexture) return;
  const Canvas* drawnOn = canvas();
  const glm::vec2 pixels = rectTransform().size() * (drawnOn ? drawnOn->scaleFactor() : 1);
  // At least one pixel a side, even for an empty rectangle. A width of 100.2 at a scale factor of
  // 2 becomes 201.
  const glm::ivec2 size = glm::clamp(glm::ivec2(CeilToInt(pixels.x), CeilToInt(pixels.y)), 1, Texture::kMaxSize);
  // This runs each frame, so a target is made only when the size in pixels has changed.
  if (texture() && texture()->size() == size) return;
  camera_->set_targetTexture(
      std::make_shared<RenderTexture>(RenderTexture::Layout{.size = size, .hasDepth = true, .samples = 4}));
  set_texture(camera_->targetTexture());
}

}  // namespace engine::ui
