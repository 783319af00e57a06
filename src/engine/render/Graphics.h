#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSettings.h"

namespace engine {

class Renderer;

/// Draws each frame: every camera in order, then the overlay. It makes no pixels until it is given a device.
class Graphics {
 public:
  Graphics();

  Device& device() { return *device_; }
  /// Gives back the device it had, so that a new one can pass calls on to it.
  std::unique_ptr<Device> set_device(std::unique_ptr<Device> device) {
    return std::exchange(device_, std::move(device));
  }

  /// False while nobody could see the frame.
  bool willDraw() const;
  void DrawFrame();

  /// The enabled cameras in the order they draw.
  std::span<Camera* const> cameras();
  /// What the last frame drew.
  const DrawCounts& counts() const { return counts_; }

  /// The frame drawn last, or what a render texture holds, as RGBA8.
  Texture ReadScreen() { return Read(*screen_); }
  Texture Read(const RenderTexture& texture);

  RenderSettings settings;
  /// Every shader sees these, unless its material or renderer has a value of the same name.
  ShaderValues globals;
  RenderTexturePool temporaries;

  /// Raised at each event of each camera, with the context set to its target and view; leave it so.
  Event<CameraEvent, RenderContext&> onCameraEvent;
  /// Raised after all cameras, with the context set to the screen, and to a view in its pixels.
  Event<RenderContext&> onOverlay;

 private:
  friend class Camera;
  friend class Renderer;

  /// A renderer that the camera being drawn sees.
  struct Seen {
    int queue;
    int sortingOrder;
    float sortingDepth;
    int index;
    Renderer* renderer;
  };

  void DrawCamera(Camera& camera, RenderContext& context);
  void Cull(const Camera& camera);
  void DrawRenderers(std::span<const Seen> seen, RenderContext& context);
  void RaiseCameraEvent(CameraEvent event, Camera& camera, RenderContext& context);
  void KeepDepth(const RenderTarget& target);
  void RunPostProcesses(Camera& camera, RenderContext& context);
  void DrawOverlay(RenderContext& context);
  void LookThrough(Camera& camera, RenderContext& context);
  RenderTarget TargetOf(const Camera& camera) const { return camera.target() ? camera.target() : screen_; }

  std::unique_ptr<Device> device_;
  std::shared_ptr<RenderTexture> screen_;
  Material copyMaterial_;
  Mesh screenQuad_;
  std::vector<Camera*> cameras_;
  std::vector<Renderer*> renderers_;
  std::vector<Seen> seen_;
  DrawCounts counts_;
};

}  // namespace engine
