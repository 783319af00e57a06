/*
 * Moves a box to a screen point and picks a style by the edges of the viewport that it then
 * crosses. For this, set_position has Place move the box, Measure take its new outline, Classify
 * name the crossed edges and Apply call the matching style. Separately, Retain and Release count
 * the holds on the box and raise the focus events, and the pointer is one such holder.
 */
#include "framework/ui/FloatBox.h"

#include "engine/core/Flags.h"
#include "engine/core/Type.h"
#include "engine/ui/Canvas.h"

namespace Nerq {
namespace {

// An edge that is only touched does not count, and a box too wide for the room is Left, since that
// is tested first. In a room from 0 to 100, a box over x -10 to 40 and y 70 to 120 gives Left and
// Top together.
FloatBox::StyleType Classify(const engine::Rect& box, const engine::Rect& room) {
  using enum FloatBox::StyleType;
  const engine::Flags sideways = box.min.x < room.min.x ? Left : box.max.x > room.max.x ? Right : Normal;
  const engine::Flags upright = box.min.y < room.min.y ? Bottom : box.max.y > room.max.y ? Top : Normal;
  return static_cast<FloatBox::StyleType>((sideways | upright).bits());
}

}  // namespace

void FloatBox::Style::Describe(engine::Type<Style>& type) {
  type.Field("type", &Style::type).Field("callback", &Style::callback);
}

void FloatBox::Describe(engine::Type<FloatBox>& type) {
  type.Field("onFocus", &FloatBox::onFocus)
      .Field("onDefocus", &FloatBox::onDefocus)
      .Required("viewport", &FloatBox::viewport)
      .Field("graphic", &FloatBox::graphic)
      .Field("styles", &FloatBox::styles)
      .Method("position", &FloatBox::set_position)
      .Method("Retain", &FloatBox::Retain)
      .Method("Release", &FloatBox::Release);
}

void FloatBox::set_position(glm::vec2 point) {
  const ui::Canvas* canvas = graphic ? graphic->canvas() : nullptr;
  if (!canvas) canvas = ui::Canvas::Of(object());
  // The box must be measured after the move, or the style would fit its last place. A box that
  // cannot be placed keeps its style.
  if (canvas && Place(point, *canvas)) Apply(Classify(Measure(canvas->camera()), viewport->rect()));
}

void FloatBox::Retain() {
  // After two calls of Retain, one Release raises nothing. Each Release must answer a Retain,
  // because from a count below zero the next Retain would not start at 0 and would give no focus.
  if (count_++ == 0) onFocus.Invoke();
}

void FloatBox::Release() {
  if (count_-- == 1) onDefocus.Invoke();
}

// However many fingers are over it, they hold it once, since only one hold is given back.
void FloatBox::OnPointerEnter(const ui::Pointer&) {
  if (!std::exchange(isPointerEnter_, true)) Retain();
}

void FloatBox::ReleasePointer() {
  // The flag is cleared along with the test, so a second call gives nothing back.
  if (std::exchange(isPointerEnter_, false)) Release();
}

bool FloatBox::Place(glm::vec2 point, const ui::Canvas& canvas) {
  ui::RectTransform& own = ui::RectTransform::Of(object());
  const ui::RectTransform* parent = own.parent();
  // The point is resolved through the parent, so a box without one cannot be placed.
  const auto world = parent ? parent->ScreenToWorld(point, canvas.camera()) : std::nullopt;
  if (!world) return false;
  if (canvas.mode() == ui::Canvas::Mode::World) {
    transform().set_position(*world);
  } else {
    own.set_anchoredPosition(parent->transform().ToLocal(*world));
  }
  return true;
}

/// What the box covers on the screen, in the viewport's space.
engine::Rect FloatBox::Measure(const engine::Camera* camera) const {
  auto covered = engine::Bounds::Empty();
  // A graphic, when set, is measured in place of the box. A rotated one counts as the upright
  // rectangle around its corners, and a corner that gives no point in the viewport is left out.
  for (const glm::vec3& corner : ui::RectTransform::Of(graphic ? graphic->object() : object()).worldCorners()) {
    const auto point = viewport->ScreenToLocal(ui::WorldToScreen(corner, camera), camera);
    if (point) covered.Encapsulate(glm::vec3(*point, 0));
  }
  return {covered.min, covered.max};
}

void FloatBox::Apply(StyleType type) {
  if (type == styleType_) return;
  auto style = std::ranges::find(styles, type, &Style::type);
  // A type with no entry falls back to Normal, and Normal is what is remembered. While the box
  // stays in such a type, each move calls Normal's callback again, so that callback must bear
  // being repeated.
  if (style == styles.end()) {
    type = StyleType::Normal;
    style = std::ranges::find(styles, type, &Style::type);
  }
  if (style != styles.end()) style->callback.Invoke();
  styleType_ = type;
}

}  // namespace Nerq
