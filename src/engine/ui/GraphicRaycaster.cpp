/*
 * Walks the objects of a canvas from front to back and collects the graphics under a point.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

void CollectHits(SceneObject& object, glm::vec2 point, Camera* camera, std::vector<RaycastHit>& hits) {
  if (!object.activeSelf()) return;
  const auto covers = [&](const Widget& widget) { return widget.rectTransform().ContainsScreenPoint(point, camera); };
  // Returning here drops the whole subtree, not just this object. The same goes for a point
  // outside a mask.
  if (const auto* group = EnabledOn<CanvasGroup>(object); group && !group->blocksRaycasts) return;
  if (const auto* mask = EnabledOn<Mask>(object); mask && !covers(*mask)) return;

  // Later siblings lie on top and children lie over their parent, so this order yields the topmost
  // hit first.
  for (SceneObject& child : object.children() | std::views::reverse) CollectHits(child, point, camera, hits);
  const auto* graphic = EnabledOn<Graphic>(object);
  if (graphic && graphic->raycastTarget && covers(*graphic)) hits.push_back({&object, camera});
}

}  // namespace

void GraphicRaycaster::Raycast(const Pointer& pointer, std::vector<RaycastHit>& hits) {
  if (const Canvas* own = canvas()) CollectHits(object(), pointer.position, own->camera(), hits);
}

}  // namespace engine::ui
