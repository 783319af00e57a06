/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a rectangle,
 * measured against the nearest rectangle above. The setters end in Place, which writes the
 * transform and, if the rectangle differs from the last one announced, places the rectangles below
 * and tells the layout and the widgets. In the other direction, an observer on the transform turns
 * an outside move back into an anchored position. Content comes in through a separate form, whose
 * margins and sizes are converted into the same fields.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/ui/Insets.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

/// The usual anchors. Along each axis they hold the start, the middle or the end of the parent, or all of it.
// clang-format off
enum class Anchor {
  // The order matters: AnchorsOf splits the value into a row and a column of four, where the last
  // of each stretches.
  BottomLeft,  Bottom,   BottomRight,  StretchBottom,
  Left,        Center,   Right,        StretchX,
  TopLeft,     Top,      TopRight,     StretchTop,
  StretchLeft, StretchY, StretchRight, Stretch,
};
// clang-format on

Rect AnchorsOf(Anchor anchor) {
  constexpr float kMin[] = {0, 0.5f, 1, 0};
  constexpr float kMax[] = {0, 0.5f, 1, 1};
  // TopRight is 10, so row 2 and column 2, with both anchors at (1, 1). StretchBottom is 3, so row
  // 0 and column 3, from (0, 0) to (1, 0).
  const auto [row, column] = std::div(static_cast<int>(anchor), 4);
  return {{kMin[column], kMin[row]}, {kMax[column], kMax[row]}};
}

/// A rectangle as designers write it.
struct RectForm {
  static void Describe(Type<RectForm>& type) {
    type.Field("anchor", &RectForm::anchor)
        .Field("anchorMin", &RectForm::anchorMin)
        .Field("anchorMax", &RectForm::anchorMax)
        .Field("pivot", &RectForm::pivot)
        .Field("position", &RectForm::position)
        .Field("size", &RectForm::size)
        .Field("margin", &RectForm::margin)
        .Shorthand("anchor");
  }

  std::optional<Anchor> anchor;
  std::optional<glm::vec2> anchorMin, anchorMax, pivot, size;
  glm::vec2 position;
  Insets margin;
};

}  // namespace

void RectTransform::Describe(Type<RectTransform>& type) {
  type.Field("anchorMin", &RectTransform::anchorMin_)
      .Field("anchorMax", &RectTransform::anchorMax_)
      .Field("pivot", &RectTransform::pivot_)
      .Field("position", &RectTransform::anchoredPosition_)
      .Field("size", &RectTransform::sizeDelta_)
      .Method("anchorMin", &RectTransform::set_anchorMin)
      .Method("anchorMax", &RectTransform::set_anchorMax)
      .Method("pivot", &RectTransform::set_pivot)
      .Method("position", &RectTransform::set_anchoredPosition)
      .Method("size", &RectTransform::set_sizeDelta)
      .ReadWith(&RectTransform::Read)
      .AfterLoad(&RectTransform::WatchTransform);
}

void RectTransform::Read(const Node& node, Reader& reader) {
  const auto form = ReadAs<RectForm>(node, reader);
  // A size without an anchor means a centred rectangle; with neither, it fills the parent.
  const Rect anchors = AnchorsOf(form.anchor.value_or(form.size ? Anchor::Center : Anchor::Stretch));
  anchorMin_ = form.anchorMin.value_or(anchors.min);
  anchorMax_ = form.anchorMax.value_or(anchors.max);
  pivot_ = form.pivot.value_or(anchors.center());
  // The margins also shift the pivot. A low margin of 10 and a high one of 30 move a pivot of 0.5
  // by -10, to the middle of the space left between them.
  anchoredPosition_ = form.position + glm::mix(form.margin.low, -form.margin.high, pivot_);
  // Chosen for each axis: where the anchors coincide the given size counts, or 0 without one.
  // Where they differ the size is ignored and the margins are taken off, -40 for margins of 10 and
  // 30.
  sizeDelta_ = glm::mix(-form.margin.total(), form.size.value_or(glm::vec2()), glm::equal(anchorMin_, anchorMax_));
}

RectTransform& RectTransform::Of(SceneObject& object) {
  auto* existing = object.Get<RectTransform>();
  return existing ? *existing : object.Add<RectTransform>();
}

RectTransform::~RectTransform() {
  // The transform may outlive this component and must not keep a pointer to it.
  if (placedAt_) transform().set_observer(nullptr);
}

RectTransform* RectTransform::parent() const {
  const SceneObject* above = object().parent();
  // Inactive objects count too, so that hiding a parent does not change what its children are
  // measured against.
  return above ? above->GetInParents<RectTransform>(Inactive::Include) : nullptr;
}

Rect RectTransform::rect() const {
  const glm::vec2 extent = size();
  return Rect::At(-pivot_ * extent, extent);
}

glm::vec2 RectTransform::size() const {
  // Coinciding anchors take no share of the parent, which spares the walk up to it. Otherwise a
  // delta of -20 between anchors 0 and 1 in a parent 300 wide gives 280.
  return anchorMin_ == anchorMax_ ? sizeDelta_ : sizeDelta_ + parentRect().size() * (anchorMax_ - anchorMin_);
}

void RectTransform::set_size(glm::vec2 size) { set_sizeDelta(size - parentRect().size() * (anchorMax_ - anchorMin_)); }

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Place();
}

void RectTransform::set_pivot(glm::vec2 pivot) {
  pivot_ = pivot;
  Place();
}

void RectTransform::set_anchoredPosition(glm::vec2 position) {
  anchoredPosition_ = position;
  Place();
}

void RectTransform::set_sizeDelta(glm::vec2 sizeDelta) {
  sizeDelta_ = sizeDelta;
  Place();
}

void RectTransform::SetSpan(int axis, float start, float length) {
  // With both anchors at 0 the parent's size adds nothing and positions count from its low end.
  // For start 10, length 40, pivot 0.5 and a parent that begins at -100, the anchored position is
  // 130 and the pivot lands at 30.
  anchorMin_[axis] = anchorMax_[axis] = 0;
  sizeDelta_[axis] = length;
  anchoredPosition_[axis] = start + length * pivot_[axis] - parentRect().min[axis];
  Place();
}

std::array<glm::vec3, 4> RectTransform::worldCorners() const {
  const glm::mat4 toWorld = transform().localToWorld();
  const auto [min, max] = rect();
  const auto corner = [&](float x, float y) { return TransformPoint(toWorld, {x, y, 0}); };
  return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

std::optional<glm::vec3> RectTransform::ScreenToWorld(glm::vec2 point, const Camera* camera) const {
  const Ray ray = camera ? camera->ScreenToRay(point) : Ray{{point, 0}, kForward};
  const glm::vec3 normal = transform().forward();
  const float distance = glm::dot(transform().position() - ray.origin, normal) / glm::dot(ray.direction, normal);
  // A ray along the plane divides by zero and gives no finite distance. With a camera a plane
  // behind the ray's start is refused too, while an overlay may lie on either side of it.
  if (!std::isfinite(distance) || (camera && distance < 0)) return std::nullopt;
  return ray.origin + ray.direction * distance;
}

std::optional<glm::vec2> RectTransform::ScreenToLocal(glm::vec2 point, const Camera* camera) const {
  const std::optional<glm::vec3> world = ScreenToWorld(point, camera);
  if (!world) return std::nullopt;
  return glm::vec2(transform().ToLocal(*world));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 point, const Camera* camera) const {
  // Every point maps to the origin of something scaled to nothing.
  const glm::vec3 scale = transform().scale();
  if (scale.x == 0 || scale.y == 0) return false;
  const std::optional<glm::vec2> local = ScreenToLocal(point, camera);
  return local && rect().Contains(*local);
}

void RectTransform::WatchTransform() {
  placedAt_ = glm::vec2(transform().localPosition());
  transform().set_observer(this);
}

void RectTransform::OnTransformChanged() {
  const glm::vec2 position = transform().localPosition();
  // Only a change of x or y counts as a move. Place has already stored the position it writes, so
  // its own write compares equal here and leaves the anchored position alone.
  if (std::exchange(placedAt_, position) != position) anchoredPosition_ = position - anchorPoint();
}

Rect RectTransform::parentRect() const {
  const RectTransform* above = parent();
  return above ? above->rect() : Rect();
}

glm::vec2 RectTransform::anchorPoint() const { return parentRect().PointAt(glm::mix(anchorMin_, anchorMax_, pivot_)); }

void RectTransform::Place() {
  // Must be stored before the transform is written, or OnTransformChanged would take this write
  // for a move from outside.
  placedAt_ = anchorPoint() + anchoredPosition_;
  transform().set_localPosition({*placedAt_, transform().localPosition().z});

  const Rect current = rect();
  // The rectangles below depend on this one in local space, so a mere move needs nothing further.
  // The first call finds nothing announced and goes on.
  if (std::exchange(announcedRect_, current) == current) return;
  PlaceChildren(object());
  // Rectangles are kept current under inactive objects as well, but layout and widgets are not
  // told.
  if (!object().activeInHierarchy()) return;
  MarkLayoutDirty(object());
  for (Widget* widget : object().GetAll<Widget>()) {
    if (widget->isActiveAndEnabled()) widget->OnRectChanged();
  }
}

void RectTransform::PlaceChildren(SceneObject& object) {
  for (int i = 0; i < object.childCount(); ++i) {
    if (auto* rect = object.child(i).Get<RectTransform>()) {
      rect->Place();
    } else {
      // An object without a rectangle is passed through, just as parent() skips it on the way up.
      PlaceChildren(object.child(i));
    }
  }
}

glm::vec2 WorldToScreen(glm::vec3 point, const Camera* camera) { return camera ? camera->WorldToScreen(point) : point; }

}  // namespace engine::ui
