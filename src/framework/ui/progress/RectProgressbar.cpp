/*
 * Stretches or slides a rectangle within its parent by moving its anchors along one axis as the
 * value eases.
 */
#include "framework/ui/progress/RectProgressbar.h"

#include "engine/core/Type.h"
#include "engine/ui/RectTransform.h"

namespace Nerq::UI {

void RectProgressbar::Describe(engine::Type<RectProgressbar>& type) {
  type.Base<Progressbar>()
      .Field("isClamp", &RectProgressbar::isClamp)
      .Field("layout", &RectProgressbar::layout)
      .Field("smoothTime", &RectProgressbar::smoothTime)
      .Field("maxSpeed", &RectProgressbar::maxSpeed);
}

void RectProgressbar::OnUpdate() {
  auto* rect = object().Get<ui::RectTransform>();
  if (!rect) return;
  Ease(maxSpeed);

  // 0 is x and 1 is y; the anchors of the other axis are written back as they were.
  const int axis = layout == Layout::UpToDown || layout == Layout::DownToUp;
  glm::vec2 min = rect->anchorMin(), max = rect->anchorMax();
  if (layout == Layout::LeftToRight || layout == Layout::DownToUp) {
    // At 0.25 the anchors are 0 and 0.25 when clamped, and -0.75 and 0.25 when sliding.
    min[axis] = isClamp ? 0 : shownValue_ - 1;
    max[axis] = shownValue_;
  } else {
    // Mirrored: 0.25 gives 0.75 and 1, or 0.75 and 1.75.
    min[axis] = 1 - shownValue_;
    max[axis] = isClamp ? 1 : 2 - shownValue_;
  }
  rect->SetAnchors(min, max);
}

}  // namespace Nerq::UI
