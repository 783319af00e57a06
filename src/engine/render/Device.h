#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderValues.h"

namespace engine {

class ConstantBuffer;
class Material;

/// One draw, once for each matrix.
struct DrawCall {
  const Mesh& mesh;
  const Material& material;
  /// The whole mesh when absent.
  std::optional<IndexRange> indices;
  /// Take precedence over the material's.
  const ShaderValues* values = nullptr;
  int pass = 0;
};

/// What turns draws into pixels. This one draws nothing; `OpenGlDevice` makes the real one.
class Device {
 public:
  virtual ~Device() = default;

  virtual void SetTarget(const RenderTarget&) {}
  /// Draws are scaled to `viewport`; draws and clears touch only `clip`. Both are in the target's pixels.
  virtual void SetArea(const Rect& /*viewport*/, const Rect& /*clip*/) {}
  virtual void Clear(std::optional<Color>, bool /*depth*/) {}
  /// The call's pass exists and its indices are given and lie inside the mesh.
  virtual void Draw(const DrawCall&, std::span<const glm::mat4> /*matrices*/, const ShaderValues& /*globals*/) {}
  /// Copies a depth buffer into a texture of the same size in the depth format.
  virtual void CopyDepth(const RenderTexture& /*from*/, const RenderTexture& /*to*/) {}

  /// Null when the device keeps no memory of its own.
  virtual std::byte* Map(const ConstantBuffer&, int /*byteCount*/) { return nullptr; }
  virtual void Unmap(const ConstantBuffer&, int /*bytesWritten*/) {}
  virtual void Bind(PropertyId /*block*/, const ConstantBuffer&, int /*offset*/, int /*byteCount*/) {}

  /// Fills an RGBA8 picture of the same size.
  virtual void Read(const RenderTexture& /*from*/, Texture& /*to*/) {}
  /// Shows the finished frame, and frees the copies of resources that are gone.
  virtual void Present(const RenderTexture&) {}
};

}  // namespace engine
