/*
 * Records drawing commands once and attaches them, at a chosen event, to the camera on the same
 * object. OnEnable has the derived class Record into a new list, and OnDisable detaches it. A list
 * is not recorded again by itself, so the methods that change the textures or cameras end in
 * Rebuild. One kind of command draws a renderer, one blits textures, and one blits what other
 * cameras have drawn.
 */
#include "presentation/rendering/effects/CameraCommands.h"

#include "engine/core/Type.h"
#include "engine/render/CommandList.h"
#include "engine/render/Graphics.h"

namespace Nerq {
namespace {

constexpr std::string_view kBackgroundShader = "Nerq/Background";
constexpr int kPlainPass = 0;
constexpr int kDepthPass = 1;

}  // namespace

void CameraCommand::Describe(engine::Type<CameraCommand>& type) {
  type.Field("cameraEvent", &CameraCommand::cameraEvent);
}

void CameraCommand::Rebuild() {
  // An inactive command has nothing attached, and its next OnEnable records the current state
  // anyway.
  if (!isActiveAndEnabled()) return;
  OnDisable();
  OnEnable();
}

void CameraCommand::OnEnable() {
  camera_ = object().Get<engine::Camera>();
  if (!camera_) return;
  commandBuffer_ = std::make_shared<engine::CommandList>();
  Record(*commandBuffer_, *camera_);
  // Detach needs the event that was used here, and cameraEvent may change in the meantime.
  cameraEvent_ = cameraEvent;
  camera_->Attach(cameraEvent_, commandBuffer_);
}

void CameraCommand::OnDisable() {
  if (camera_) camera_->Detach(cameraEvent_, commandBuffer_);
  commandBuffer_ = nullptr;
}

void DrawRendererCommand::Describe(engine::Type<DrawRendererCommand>& type) {
  type.Base<CameraCommand>().Field("_renderer", &DrawRendererCommand::_renderer);
}

void DrawRendererCommand::Record(engine::CommandList& list, const engine::Camera&) {
  if (_renderer) list.DrawRenderer(_renderer, _renderer->OwnMaterial());
}

void DrawTextureCommand::Describe(engine::Type<DrawTextureCommand>& type) {
  type.Base<CameraCommand>()
      .Field("isUseDepthTexture", &DrawTextureCommand::isUseDepthTexture)
      .Field("_textures", &DrawTextureCommand::_textures)
      .Method("AddTexture", &DrawTextureCommand::AddTexture)
      .Method("RemoveTexture", &DrawTextureCommand::RemoveTexture);
}

void DrawTextureCommand::AddTexture(std::shared_ptr<const engine::Texture> texture) {
  _textures.push_back(std::move(texture));
  Rebuild();
}

void DrawTextureCommand::RemoveTexture(std::shared_ptr<const engine::Texture> texture) {
  const auto found = std::ranges::find(_textures, texture);
  if (found == _textures.end()) return;
  // Only the first match goes, so a texture that was added twice is still blitted once.
  _textures.erase(found);
  Rebuild();
}

const std::shared_ptr<engine::Material>& DrawTextureCommand::material() {
  if (!material_) material_ = engine::Material::WithShaderNamed(kBackgroundShader);
  return material_;
}

void DrawTextureCommand::Record(engine::CommandList& list, const engine::Camera& camera) {
  // The depth pass needs both the setting and a camera that has a depth texture.
  const int pass = isUseDepthTexture && camera.hasDepthTexture ? kDepthPass : kPlainPass;
  for (const auto& texture : _textures) list.Blit(texture, material(), pass);
}

void DrawCameraCommand::Describe(engine::Type<DrawCameraCommand>& type) {
  type.Base<CameraCommand>()
      .Method("AddTexture", &DrawCameraCommand::AddTexture)
      .Method("RemoveCamera", &DrawCameraCommand::RemoveCamera);
}

void DrawCameraCommand::AddTexture(engine::Camera* camera) {
  const auto* own = object().Get<engine::Camera>();
  // Both checks come before any change, so a refused camera leaves everything as it was.
  if (!own || !own->targetTexture()) throw engine::Error("composing needs a camera with a target texture");
  if (!camera || std::ranges::count(buffers_, engine::Handle(camera), &Buffer::camera) > 0) {
    throw engine::Error("the camera is missing, or is composed already");
  }

  const auto borrow = [&](engine::PixelFormat format) {
    return engine::Get<engine::Graphics>().temporaries.Borrow(
        {.size = own->pixelRect().size(), .format = format, .samples = own->targetTexture()->layout().samples});
  };
  using enum engine::PixelFormat;
  engine::RenderTarget target(own->targetTexture());
  // The other camera gets three borrowed textures and, as its fourth colour, this camera's own
  // target. Record blits the first one, so the order matters.
  target.colors = {borrow(Rgba8), borrow(Rgba8), borrow(Rgb10A2), own->targetTexture()};
  camera->set_target(target);
  buffers_.push_back({camera, std::move(target)});
  Rebuild();
}

void DrawCameraCommand::RemoveCamera(engine::Camera* camera) {
  const auto found = std::ranges::find(buffers_, engine::Handle(camera), &Buffer::camera);
  if (found == buffers_.end()) return;
  // Must precede erase, which removes the record that Unbind reads.
  Unbind(*found);
  buffers_.erase(found);
  Rebuild();
}

void DrawCameraCommand::Record(engine::CommandList& list, const engine::Camera&) {
  if (buffers_.empty()) return;
  const auto material = engine::Material::WithShaderNamed(kBackgroundShader);
  for (const Buffer& buffer : buffers_) list.Blit(buffer.target.colors.front(), material, kDepthPass);
}

// Done here and not in OnDisable, so a disabled command keeps its cameras on their targets and can
// record from the same buffers when it is enabled again.
void DrawCameraCommand::OnDestroy() { std::ranges::for_each(buffers_, Unbind); }

void DrawCameraCommand::Unbind(const Buffer& buffer) {
  // AddTexture gave the camera a whole target with four colours; this sets its texture again
  // through the setter for a single one.
  if (buffer.camera) buffer.camera->set_targetTexture(buffer.camera->targetTexture());
}

}  // namespace Nerq
