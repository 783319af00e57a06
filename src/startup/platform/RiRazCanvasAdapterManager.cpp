/*
 * Exposes the adapter to content, insets containers on request, and at start switches itself off
 * when its canvas has no scaler.
 */
#include "startup/platform/RiRazCanvasAdapterManager.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"

namespace Kestrova {

void RiRazCanvasAdapterManager::Describe(engine::Type<RiRazCanvasAdapterManager>& type) {
  using Adapter = RiRazCanvasAdapterManager;
  type.Field("canvas", &Adapter::canvas)
      .Field("m_SafeAreaContainers", &Adapter::m_SafeAreaContainers)
      .Field("InitFinish", &Adapter::InitFinish);
  // Four names share one empty method, so content that binds them finds a target and nothing
  // moves.
  for (const char* name : {"ApplyInitialSafeArea", "SetupAdapter", "HandleResolutionChange", "ButtonApply"}) {
    type.Method(name, &Adapter::ApplyInitialSafeArea);
  }
}

void RiRazCanvasAdapterManager::ApplySafeArea(ui::CanvasScaler& scaler, Containers containers, float topOffset,
                                              float bottomOffset) {
  // This is a reference into the scaler, so both shares must be taken before the last line shrinks
  // it.
  float& height = scaler.referenceResolution.y;
  const float top = height * topOffset, bottom = height * bottomOffset;
  for (const engine::Handle<ui::RectTransform>& rect : containers) {
    rect->set_sizeDelta(rect->sizeDelta() - glm::vec2(0, top + bottom));
    // The shift depends on the pivot: with top 100 and bottom 50, pivot 0 rises 50, pivot 1 drops
    // 100, and pivot 0.5 drops 25.
    rect->set_anchoredPosition(rect->anchoredPosition() + glm::vec2(0, std::lerp(bottom, -top, rect->pivot().y)));
  }
  height -= top + bottom;
}

void RiRazCanvasAdapterManager::OnStart() {
  if (!canvas) canvas = object().Get<ui::Canvas>();
  canvasScaler = canvas ? canvas->object().Get<ui::CanvasScaler>() : nullptr;
  if (canvasScaler) return;
  engine::LogError("{}: the canvas has no CanvasScaler", name());
  set_enabled(false);
}

}  // namespace Kestrova
