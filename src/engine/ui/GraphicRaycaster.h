#pragma once

#include <vector>

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// Lets pointers hit the graphics of the canvas on its object. A canvas without one is only for show.
class GraphicRaycaster : public Widget {
 public:
  /// Appends what lies under the pointer, topmost first.
  virtual void Raycast(const Pointer& pointer, std::vector<RaycastHit>& hits);
};

}  // namespace engine::ui
