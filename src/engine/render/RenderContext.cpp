/*
 * Turns draw requests into checked device calls and counts them. Target, viewport and clip form a
 * chain in which setting one resets those after it, so they must be set in that order. View
 * matrices travel through the shared globals, which go to the device with each draw.
 */
#include "engine/render/RenderContext.h"

#include "engine/core/Error.h"
#include "engine/core/Lists.h"
#include "engine/render/ConstantBuffer.h"

namespace engine {
namespace {

constexpr PropertyId kViewId = "g_View";
constexpr PropertyId kViewProjectionId = "g_ViewProjection";
constexpr PropertyId kCameraPositionId = "g_CameraPosition";

}  // namespace

void RenderContext::SetTarget(const RenderTarget& target) {
  target_ = target;
  device_.SetTarget(target_);
  SetViewport({{0, 0}, target_.size()});
}

void RenderContext::SetViewport(const Rect& viewport) {
  viewport_ = viewport;
  // The braces mean no clip, which SetClip takes as the whole viewport, not an empty rectangle.
  SetClip({});
}

void RenderContext::SetClip(std::optional<Rect> clip) {
  device_.SetArea(viewport_, viewport_.Intersection(clip.value_or(viewport_)));
}

void RenderContext::SetView(const glm::mat4& worldToView, const glm::mat4& projection) {
  globals_.Set(kViewId, worldToView);
  globals_.Set(kViewProjectionId, projection * worldToView);
  // The last column of the inverse, view to world, is the camera's position with a w of 1.
  globals_.Set(kCameraPositionId, glm::inverse(worldToView)[3]);
}

void RenderContext::BindConstants(PropertyId block, const ConstantBuffer& buffer, int offset, int byteCount) {
  // Subtracting the offset avoids a sum that could overflow. In a buffer of 1024 bytes, 256 fit at
  // offset 768 and 257 throw, as does an offset of 100.
  if (offset < 0 || offset % ConstantBuffer::kAlignment != 0 || byteCount > buffer.byteCount() - offset) {
    throw Error("cannot bind {} bytes at offset {} of a constant buffer of {}", byteCount, offset, buffer.byteCount());
  }
  device_.Bind(block, buffer, offset, byteCount);
}

void RenderContext::Clear(Color color) { device_.Clear(color, true); }

// An absent colour leaves the target's colours alone.
void RenderContext::ClearDepth() { device_.Clear({}, true); }

void RenderContext::Draw(const DrawCall& call, const glm::mat4& localToWorld) {
  DrawInstanced(call, {&localToWorld, 1});
}

void RenderContext::DrawInstanced(const DrawCall& call, std::span<const glm::mat4> matrices) {
  if (matrices.size() > kMaxInstances) throw Error("cannot draw {} instances at once", matrices.size());
  const auto indexCount = static_cast<int>(call.mesh.geometry().indices.size());
  const IndexRange range = call.indices.value_or(IndexRange{0, indexCount});
  const Shader* shader = call.material.shader().get();
  const bool hasPass = shader && IsIndexOf(call.pass, shader->passes());
  // With 36 indices, a range of 6 from 30 passes, while 9 from 30 draws nothing.
  const bool hasTriangles = range.first >= 0 && range.count > 0 && range.count <= indexCount - range.first;
  if (!hasPass || !hasTriangles || matrices.empty()) return;

  // Counted after the checks, so skipped draws leave no trace. Three instances of 36 indices add 1
  // call, 3 instances and 36 triangles.
  ++counts_.drawCalls;
  counts_.instances += static_cast<int>(matrices.size());
  counts_.triangles += std::ssize(matrices) * (range.count / 3);
  device_.Draw({call.mesh, call.material, range, call.values, call.pass}, matrices, globals_);
}

void RenderContext::Blit(std::shared_ptr<const Texture> source, const Material* material, int pass) {
  ShaderValues values;
  values.Set(kTextureId, std::move(source));
  // The call points at a local, so the values are good only until Draw returns. A null material
  // with a pass other than 0 draws nothing, as the copy shader has one pass.
  Draw({.mesh = screenQuad_, .material = material ? *material : copyMaterial_, .values = &values, .pass = pass});
}

void RenderContext::Blit(std::shared_ptr<const Texture> source, const RenderTarget& destination,
                         const Material* material, int pass) {
  SetTarget(destination);
  Blit(std::move(source), material, pass);
}

}  // namespace engine
