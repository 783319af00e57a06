#pragma once

#include <span>

#include "engine/render/Device.h"
#include "engine/render/Material.h"

namespace engine {

class Camera;

/// What a frame has drawn. It is counted whether or not the device makes pixels.
struct DrawCounts {
  int drawCalls = 0;
  int instances = 0;
  std::int64_t triangles = 0;
};

/// Draws, at once, into the current target. Renderers and hooks are handed one while the frame is being drawn.
class RenderContext {
 public:
  static constexpr int kMaxInstances = 1023;

  RenderContext(Device& device, ShaderValues& globals, const Material& copyMaterial, const Mesh& screenQuad)
      : device_(device), globals_(globals), copyMaterial_(copyMaterial), screenQuad_(screenQuad) {}

  const RenderTarget& target() const { return target_; }
  /// Also resets the viewport and the clip to all of it.
  void SetTarget(const RenderTarget& target);
  /// In the target's pixels, as is the clip. Also resets the clip.
  void SetViewport(const Rect& viewport);
  /// Keeps draws and clears inside a rectangle, or with none inside the viewport.
  void SetClip(std::optional<Rect> clip);
  /// Sets the globals by which shaders place vertices.
  void SetView(const glm::mat4& worldToView, const glm::mat4& projection);

  ShaderValues& globals() { return globals_; }
  /// Gives the uniform block of that name its bytes for the draws that follow.
  void BindConstants(PropertyId block, const ConstantBuffer& buffer, int offset, int byteCount);

  /// Clears colour and depth.
  void Clear(Color color);
  void ClearDepth();

  /// A missing shader or pass, or indices outside the mesh, draw nothing.
  void Draw(const DrawCall& call, const glm::mat4& localToWorld = glm::mat4(1));
  /// One call for up to kMaxInstances matrices.
  void DrawInstanced(const DrawCall& call, std::span<const glm::mat4> matrices);

  /// Covers the viewport with a material whose "_Texture" is `source`; without a material, with `source` itself.
  void Blit(std::shared_ptr<const Texture> source, const Material* material = nullptr, int pass = 0);
  /// The same for all of `destination`, which becomes the target.
  void Blit(std::shared_ptr<const Texture> source, const RenderTarget& destination, const Material* material = nullptr,
            int pass = 0);

  const DrawCounts& counts() const { return counts_; }

  /// The camera being drawn; null in the overlay.
  Camera* camera = nullptr;

 private:
  Device& device_;
  ShaderValues& globals_;
  const Material& copyMaterial_;
  const Mesh& screenQuad_;
  RenderTarget target_;
  Rect viewport_;
  DrawCounts counts_;
};

}  // namespace engine
