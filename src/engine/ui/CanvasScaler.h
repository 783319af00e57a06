#pragma once

#include <optional>

#include "engine/ui/Widget.h"

namespace engine::ui {

/// Scales the canvas on its object, so that a design for one resolution suits every screen.
class CanvasScaler final : public Behaviour {
 public:
  static void Describe(Type<CanvasScaler>& type);

  /// Pixels to a canvas unit.
  float ScaleFor(glm::vec2 screenSize) const;

  glm::vec2 referenceResolution{1080, 1920};
  /// 0 keeps the reference width and 1 the height. When absent, it keeps whichever lets all of the design fit.
  std::optional<float> matchWidthOrHeight;
};

}  // namespace engine::ui
