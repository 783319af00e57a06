#pragma once

#include "engine/ui/RawImage.h"

namespace engine::ui {

/// Shows the 3D models below it inside a screen, as a camera among them sees them. While it is enabled they are kept
/// on a private layer, which no other camera sees.
class ModelView final : public RawImage {
 public:
  static void Describe(Type<ModelView>& type);

  /// Whether the view gives its camera a target with as many pixels as it covers. Off where something else hands
  /// the camera its target and the view its texture.
  bool fitsTexture = true;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void OnPopulateMesh(Geometry& mesh) override;
  void FitTexture();

  Handle<Camera> camera_;
  /// Absent when every private layer is taken, and nothing is shown.
  std::optional<int> layer_;
};

}  // namespace engine::ui
