/*
 * Adds enabled renderers to the list that Graphics holds, and lets a mesh renderer submit its mesh
 * to a render context. Enabling stores a bare pointer and disabling erases it, so the two must
 * stay paired.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Type.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {

constexpr PropertyId kTintId = "_Tint";
constexpr PropertyId kFlashId = "_Flash";

}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
  type.Field("material", &Renderer::material).Field("values", &Renderer::values);
  type.Field("sortingOrder", &Renderer::sortingOrder);
}

// Compares with the copy made before, so assigning another material leads to a new copy at the
// next call. Null stays null.
std::shared_ptr<Material> Renderer::OwnMaterial() {
  if (material && material != ownMaterial_.lock()) ownMaterial_ = material = std::make_shared<Material>(*material);
  return material;
}

void Renderer::OnEnable() { Get<Graphics>().renderers_.push_back(this); }

void Renderer::OnDisable() {
  std::erase(Get<Graphics>().renderers_, this);
  isVisible_ = false;
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh);
  type.Field("tint", &MeshRenderer::tint).Field("flash", &MeshRenderer::flash);
}

Bounds MeshRenderer::bounds() const {
  return (mesh ? mesh->bounds() : Bounds()).Transformed(transform().localToWorld());
}

void MeshRenderer::Draw(RenderContext& context, const Material& with) {
  if (!mesh) return;
  // Each draw overwrites whatever else was set under these two names.
  values.Set(kTintId, tint);
  values.Set(kFlashId, flash);
  context.Draw({.mesh = *mesh, .material = with, .values = &values}, transform().localToWorld());
}

}  // namespace engine
