#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Nerq {

/// Keeps a command list attached to the camera on its object while it is enabled. Without a camera it does nothing.
class CameraCommand : public engine::Behaviour {
 public:
  static void Describe(engine::Type<CameraCommand>& type);

  /// A change counts from the next rebuild.
  engine::CameraEvent cameraEvent = engine::CameraEvent::BeforePostProcess;

 protected:
  virtual void Record(engine::CommandList& list, const engine::Camera& camera) = 0;
  /// Records the list anew, if it is attached.
  void Rebuild();

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<engine::Camera> camera_;
  engine::CameraEvent cameraEvent_{};
  std::shared_ptr<engine::CommandList> commandBuffer_;
};

/// Draws one renderer again.
class DrawRendererCommand final : public CameraCommand {
 public:
  static void Describe(engine::Type<DrawRendererCommand>& type);

  engine::Handle<engine::Renderer> _renderer;

 private:
  void Record(engine::CommandList& list, const engine::Camera& camera) override;
};

/// Lays textures over the camera's image, in order.
class DrawTextureCommand final : public CameraCommand {
 public:
  static void Describe(engine::Type<DrawTextureCommand>& type);

  void AddTexture(std::shared_ptr<const engine::Texture> texture);
  void RemoveTexture(std::shared_ptr<const engine::Texture> texture);
  std::span<const std::shared_ptr<const engine::Texture>> textures() const { return _textures; }
  const std::shared_ptr<engine::Material>& material();

  /// Keeps them behind what is opaque, if the camera has a depth texture.
  bool isUseDepthTexture = false;

 private:
  void Record(engine::CommandList& list, const engine::Camera& camera) override;

  std::vector<std::shared_ptr<const engine::Texture>> _textures;
  std::shared_ptr<engine::Material> material_;
};

/// Lays the images of other cameras into its camera's target texture, whose depth buffer they share.
class DrawCameraCommand final : public CameraCommand {
 public:
  static void Describe(engine::Type<DrawCameraCommand>& type);

  /// Throws for a camera that was added already, and when its own has no target texture.
  void AddTexture(engine::Camera* camera);
  /// The camera goes back to its own target.
  void RemoveCamera(engine::Camera* camera);

 private:
  /// What an added camera draws into. Its image is the first colour buffer.
  struct Buffer {
    engine::Handle<engine::Camera> camera;
    engine::RenderTarget target;
  };

  void Record(engine::CommandList& list, const engine::Camera& camera) override;
  void OnDestroy() override;
  /// Sets the camera's target texture again, which takes the place of the four buffers.
  static void Unbind(const Buffer& buffer);

  std::vector<Buffer> buffers_;
};

}  // namespace Nerq
