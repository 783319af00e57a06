/*
 * Derives the canvas scale from the ratios of screen size to reference size.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Type.h"

namespace engine::ui {

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
  type.Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ScaleFor(glm::vec2 screenSize) const {
  const glm::vec2 scales = screenSize / glm::max(referenceResolution, 1.f);
  if (!matchWidthOrHeight) return std::min(scales.x, scales.y);
  // A weighted geometric mean: ratios of 1 and 4 matched at 0.5 give 2.
  return std::pow(scales.x, 1 - *matchWidthOrHeight) * std::pow(scales.y, *matchWidthOrHeight);
}

}  // namespace engine::ui
