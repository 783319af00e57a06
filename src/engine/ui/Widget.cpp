/*
 * Finds the rectangle on first use and keeps a handle to it, looking again if that is empty, while
 * the canvas is looked up on every call.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Canvas.h"

namespace engine::ui {

RectTransform& Widget::rectTransform() const {
  if (!rectTransform_) rectTransform_ = &RectTransform::Of(object());
  return *rectTransform_;
}

Canvas* Widget::canvas() const { return Canvas::Of(object()); }

}  // namespace engine::ui
