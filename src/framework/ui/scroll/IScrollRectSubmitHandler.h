#pragma once

#include "engine/ui/Pointer.h"

namespace Nerq {

/// A cell of a snapping list. It is submitted when it becomes the nearest one.
class IScrollRectSubmitHandler : public engine::ui::SubmitHandler {
 public:
  /// Each frame, for the one or two cells around the rest point: 1 right on it, falling to 0 a cell away.
  virtual void OnScrollRectDrag(float closeness) = 0;

 protected:
  ~IScrollRectSubmitHandler() = default;
};

}  // namespace Nerq
