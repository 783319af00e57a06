/*
 * Answers whether a pointer is over the UI in two ways. Enabled raycasters keep themselves in one
 * global list, and the queries without a position read the counts that those raycasters stored at
 * their latest raycast. The query with a position casts afresh through the event system.
 */
#include "framework/ui/GraphicRaycasterEx.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"

namespace Nerq {
namespace {

struct EnabledRaycasters {
  std::vector<GraphicRaycasterEx*> instances;
};

}  // namespace

int GraphicRaycasterEx::MakePointerIdForTouch(int deviceID, int touchID) {
  // Device 1 with touch 5 gives 16777216 + 5 = 16777221. The sum is unsigned because overflow in a
  // signed int would be undefined.
  return static_cast<int>(static_cast<unsigned>(touchID) + (static_cast<unsigned>(deviceID) << 24));
}

bool GraphicRaycasterEx::IsHit(int pointerId) {
  return std::ranges::any_of(engine::Global<EnabledRaycasters>().instances, [=](const GraphicRaycasterEx* raycaster) {
    const auto count = raycaster->counts_.find(pointerId);
    return count != raycaster->counts_.end() && count->second > 0;
  });
}

bool GraphicRaycasterEx::IsHit(int pointerID, glm::vec2 screenPosition, const engine::SceneObject* ignored) {
  const auto hits = engine::Get<ui::EventSystem>().Raycast({.id = pointerID, .position = screenPosition});
  return std::ranges::any_of(hits, [=](const ui::RaycastHit& hit) {
    return hit.object.get() != ignored && hit.object->Get<ui::RectTransform>();
  });
}

void GraphicRaycasterEx::Raycast(const ui::Pointer& pointer, std::vector<ui::RaycastHit>& hits) {
  // The list may already hold hits from elsewhere, so only its growth is stored: 3 before and 5
  // after store 2, and a miss stores 0.
  const std::size_t before = hits.size();
  GraphicRaycaster::Raycast(pointer, hits);
  counts_[pointer.id] = hits.size() - before;
}

void GraphicRaycasterEx::OnEnable() { engine::Global<EnabledRaycasters>().instances.push_back(this); }

void GraphicRaycasterEx::OnDisable() { std::erase(engine::Global<EnabledRaycasters>().instances, this); }

}  // namespace Nerq
