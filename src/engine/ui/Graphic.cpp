/*
 * Keeps a graphic's geometry and rebuilds it only when mesh() is asked for after a change.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Type.h"

namespace engine::ui {

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color_)
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Method("color", &Graphic::set_color)
      .Method("alpha", &Graphic::set_alpha);
}

void Graphic::set_color(Color color) { Change(color_, color); }

const Geometry& Graphic::mesh() {
  // The flag is cleared before building, so a change made while the mesh is being filled marks it
  // dirty again instead of getting lost.
  if (std::exchange(isMeshDirty_, false)) {
    mesh_.Clear();
    Guard(this, [this] { OnPopulateMesh(mesh_); });
    OnDecorateMesh(mesh_);
  }
  return mesh_;
}

// There are two flags because mesh() clears only the first; the other stays set for the canvas.
void Graphic::MarkMeshDirty() { isMeshDirty_ = isCanvasBehind_ = true; }

void Graphic::OnPopulateMesh(Geometry& mesh) {
  const Rect rect = rectTransform().rect();
  if (!rect.empty()) AddQuad(mesh, rect, {{0, 0}, {1, 1}}, color_);
}

void AddQuad(Geometry& mesh, const Rect& rect, const Rect& uv, Color color) {
  const std::uint32_t rgba = color.ToRgba8();
  mesh.AddQuad({{rect.min.x, rect.max.y, 0}, rgba, {uv.min.x, uv.max.y, 0, 0}}, {{rect.max, 0}, rgba, {uv.max, 0, 0}},
               {{rect.max.x, rect.min.y, 0}, rgba, {uv.max.x, uv.min.y, 0, 0}}, {{rect.min, 0}, rgba, {uv.min, 0, 0}});
}

}  // namespace engine::ui
