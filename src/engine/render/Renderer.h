#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class RenderContext;

/// Something in the world that, while it is enabled, each camera culls, sorts and draws.
class Renderer : public Behaviour {
 public:
  static void Describe(Type<Renderer>& type);

  /// In world space.
  virtual Bounds bounds() const = 0;
  /// Draws it with its own material or another. `RenderContext::camera` is who is looking.
  virtual void Draw(RenderContext& context, const Material& with) = 0;

  /// Whether some camera saw it in the frame drawn last, or has in the one being drawn.
  bool isVisible() const { return isVisible_; }

  /// Replaces a shared material with a copy that only this renderer uses, the first time it is asked for.
  std::shared_ptr<Material> OwnMaterial();

  /// Without one, it is not drawn.
  std::shared_ptr<Material> material;
  /// Take precedence over the material's, for this renderer alone.
  ShaderValues values;
  /// Within a queue, lower orders are drawn first whatever their distance.
  int sortingOrder = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Graphics;

  bool isVisible_ = false;
  std::weak_ptr<Material> ownMaterial_;
};

/// Draws a mesh at its object's transform.
class MeshRenderer final : public Renderer {
 public:
  static void Describe(Type<MeshRenderer>& type);

  Bounds bounds() const override;
  void Draw(RenderContext& context, const Material& with) override;

  std::shared_ptr<Mesh> mesh;
  /// Multiplies the mesh's colours.
  Color tint;
  /// Is laid over the lit colours by its alpha, as when something is hit.
  Color flash = kClear;
};

}  // namespace engine
