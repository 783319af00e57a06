#pragma once

#include <vector>

#include "engine/ui/Canvas.h"

namespace engine::ui {

/// The enabled outermost canvases.
class Canvases {
 public:
  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  const std::vector<Handle<Canvas>>& backToFront() const { return canvases_; }

  /// Fits every canvas to the screen, runs the dirty layouts and brings the meshes up to date, as each frame does.
  void Update();

  /// Draws the canvases that fill this camera's viewport or, for null, the overlays.
  void Draw(RenderContext& context, const Camera* camera);

 private:
  void Sort();
  void UpdateMeshes();

  std::vector<Handle<Canvas>> canvases_;
};

}  // namespace engine::ui
