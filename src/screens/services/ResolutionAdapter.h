#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Kestrova::UI::Utils {

/// Adapts one object to the screen's height over width, which the design allows from 16/9 to 2.2592592: it stretches
/// a background, switches a canvas between matching width and height, boxes a camera, or moves an element vertically.
class ResolutionAdapter final : public engine::Behaviour {
 public:
  enum class AdapterType { Auto, FullScreenBackground, Canvas, SafeArea, Camera, SetPositionYByRatio };

  static constexpr float MinAspectRatio = 16.f / 9;
  static constexpr float MaxAspectRatio = 2.2592592f;
  static constexpr float DesignAspectRatio = 16.f / 9;

  static void Describe(engine::Type<ResolutionAdapter>& type);

  void AdjustToFitScreen();

  /// `Auto` becomes the kind that the object's components call for.
  AdapterType Type = AdapterType::Auto;
  /// Whether to adapt again whenever the screen's size changes.
  bool AdjustOnUpdate = false;

  engine::Handle<engine::ui::RectTransform> rectTransform;
  /// The background sprite's height over width, and its size.
  float originalAspectRatio = 0;
  glm::vec2 originSize{0};
  glm::vec2 lastSize{0};
  glm::vec2 originPosition{0};

 private:
  void OnCreate() override;
  void OnEnable() override { AdjustToFitScreen(); }
  void OnUpdate() override;
  /// Pillarboxes a screen wider than the design, letterboxes one taller.
  static void AdaptCamera(engine::Camera& camera, glm::vec2 screen);
};

}  // namespace Kestrova::UI::Utils
