#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Widget.h"

namespace engine {
class Texture;
}

namespace engine::ui {

/// Something that a canvas draws: by itself a rectangle of its colour. An object has at most one.
class Graphic : public Widget {
 public:
  static void Describe(Type<Graphic>& type);

  Color color() const { return color_; }
  void set_color(Color color);
  void set_alpha(float alpha) { set_color(color_.WithAlpha(alpha)); }

  /// What its vertices sample. Without one it is drawn in plain colours, or with glyphs, and joins any batch.
  virtual std::shared_ptr<const Texture> texture() const { return nullptr; }

  /// In local space, and built again first if it is dirty.
  const Geometry& mesh();
  virtual void MarkMeshDirty();

  /// Whether pointers hit it.
  bool raycastTarget = true;

 protected:
  /// Fills an empty mesh.
  virtual void OnPopulateMesh(Geometry& mesh);
  /// Adds to the finished mesh what subclasses need not know about.
  virtual void OnDecorateMesh(Geometry& /*mesh*/) {}

  void OnEnable() override { MarkMeshDirty(); }
  void OnRectChanged() override { MarkMeshDirty(); }

  /// Sets a field that the mesh is built from.
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkMeshDirty();
  }

 private:
  friend class CanvasMesh;

  Color color_;
  Geometry mesh_;
  bool isMeshDirty_ = true;
  /// Whether the canvas has yet to take over the latest change.
  bool isCanvasBehind_ = true;
};

/// Appends a quad whose corners run clockwise from the top left.
void AddQuad(Geometry& mesh, const Rect& rect, const Rect& uv, Color color);

}  // namespace engine::ui
