/*
 * Fits one object to the screen by the kind chosen in Type. Creation settles an automatic kind and
 * records the original sprite size or position; each fit then computes from those originals, not
 * from the current values, so repeated fits do not add up. A fit runs on enabling, on a direct
 * call, and from the update when AdjustOnUpdate is set and the size has changed. Canvases and
 * cameras share AdaptCamera.
 */
#include "screens/services/ResolutionAdapter.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"
#include "engine/host/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace Kestrova::UI::Utils {

void ResolutionAdapter::Describe(engine::Type<ResolutionAdapter>& type) {
  type.Field("Type", &ResolutionAdapter::Type)
      .Field("AdjustOnUpdate", &ResolutionAdapter::AdjustOnUpdate)
      .Method("AdjustToFitScreen", &ResolutionAdapter::AdjustToFitScreen);
}

void ResolutionAdapter::OnCreate() {
  rectTransform = object().Get<engine::ui::RectTransform>();
  // The first match wins, so the order matters: an object with both an Image and a RectTransform
  // is stretched as a background, not moved. A kind set beforehand skips the detection.
  if (Type == AdapterType::Auto) {
    if (object().Get<engine::ui::Canvas>()) {
      Type = AdapterType::Canvas;
    } else if (object().Get<engine::Camera>()) {
      Type = AdapterType::Camera;
    } else if (object().Get<engine::ui::Image>()) {
      Type = AdapterType::FullScreenBackground;
    } else if (rectTransform) {
      Type = AdapterType::SetPositionYByRatio;
    } else {
      // Type stays Auto here, and a fit then only records the screen size.
      engine::LogError("ResolutionAdapter: Can't find any component to adapt.");
    }
  }
  if (Type == AdapterType::FullScreenBackground) {
    const engine::ui::Image* image = object().Get<engine::ui::Image>();
    // Without a picture there is no shape to keep, and the background is left as it is.
    if (image && image->sprite() && image->sprite()->size.x > 0) {
      originSize = image->sprite()->size;
      originalAspectRatio = originSize.y / originSize.x;
    }
  } else if (Type == AdapterType::SetPositionYByRatio && rectTransform) {
    originPosition = rectTransform->anchoredPosition();
  }
}

void ResolutionAdapter::OnUpdate() {
  if (!AdjustOnUpdate) return;
  const glm::vec2 screen = engine::Get<engine::Screen>().size();
  // lastSize starts at zero and every fit sets it, so a steady screen costs only this comparison.
  if (std::abs(screen.x - lastSize.x) > 0.1f || std::abs(screen.y - lastSize.y) > 0.1f) AdjustToFitScreen();
}

void ResolutionAdapter::AdjustToFitScreen() {
  const glm::vec2 screen = engine::Get<engine::Screen>().size();
  lastSize = screen;
  const float ratio = screen.y / screen.x;
  const float clamped = engine::Clamp(ratio, MinAspectRatio, MaxAspectRatio);
  switch (Type) {
    case AdapterType::FullScreenBackground:
      // originSize.x is still 0 when OnCreate found no usable sprite.
      if (!rectTransform || originSize.x <= 0) break;
      // The width stays and only the height grows. A 1080 by 1920 sprite on a 1080 by 2340 screen
      // has a clamped ratio of 2.1667 against its own 1.7778, so it becomes 1080 by 2340. A sprite
      // at least as tall as the clamped ratio keeps its size.
      rectTransform->set_size(clamped > originalAspectRatio ? glm::vec2(originSize.x, clamped * originSize.x)
                                                            : originSize);
      break;
    case AdapterType::Canvas:
      if (engine::ui::CanvasScaler* scaler = object().Get<engine::ui::CanvasScaler>()) {
        // This needs the raw ratio: the clamped one never falls below 16/9, which is also the
        // design ratio, so the height match (1) would never be chosen.
        scaler->matchWidthOrHeight = ratio < DesignAspectRatio ? 1.f : 0.f;
      }
      if (const engine::ui::Canvas* canvas = object().Get<engine::ui::Canvas>(); canvas && canvas->worldCamera) {
        AdaptCamera(*canvas->worldCamera, screen);
      }
      break;
    case AdapterType::Camera:
      if (engine::Camera* camera = object().Get<engine::Camera>()) AdaptCamera(*camera, screen);
      break;
    case AdapterType::SetPositionYByRatio: {
      if (!rectTransform) break;
      const float middle = (rectTransform->anchorMin().y + rectTransform->anchorMax().y) / 2;
      // Anchors centred vertically keep the original offset. For others it grows with the ratio:
      // at 2.0 the factor is 2.0 / 1.7778 = 1.125, so an offset of -100 becomes -112.5. The clamp
      // holds the factor between 1 and about 1.27.
      const float factor = std::abs(middle - 0.5f) <= 0.01f ? 1 : clamped / DesignAspectRatio;
      rectTransform->set_anchoredPosition({originPosition.x, originPosition.y * factor});
      break;
    }
    case AdapterType::Auto:
    case AdapterType::SafeArea:
      break;
  }
}

void ResolutionAdapter::AdaptCamera(engine::Camera& camera, glm::vec2 screen) {
  const float ratio = screen.y / screen.x;
  // At most one fraction shrinks, since the design ratio lies below the maximum; between the two
  // the viewport stays full. A 1500 by 2000 screen has ratio 1.333, so the width fraction is 2000
  // / 1.7778 / 1500 = 0.75, and the view starts at 0.125 to stay centred.
  float widthFraction = 1, heightFraction = 1;
  if (ratio < DesignAspectRatio) widthFraction = screen.y / DesignAspectRatio / screen.x;
  if (ratio > MaxAspectRatio) heightFraction = screen.x * MaxAspectRatio / screen.y;
  camera.viewport =
      engine::Rect::At({(1 - widthFraction) / 2, (1 - heightFraction) / 2}, {widthFraction, heightFraction});
  camera.background = engine::kBlack;
}

}  // namespace Kestrova::UI::Utils
