/*
 * Draws the guide rings, then the filled chart, then its border, so that each covers the one
 * before. Rings and chart get their corners from the same function, which keeps them aligned at
 * any size.
 */
#include "framework/ui/PropertyCircle.h"

#include "engine/core/Type.h"

namespace Nerq::UI {
namespace {

// False for zero and negative widths.
bool IsDrawn(float width) { return width > std::numeric_limits<float>::denorm_min(); }

}  // namespace

void PropertyCircle::Property::Describe(engine::Type<Property>& type) {
  type.Field("value", &Property::value).Field("onLocate", &Property::onLocate).Shorthand("value");
}

void PropertyCircle::Outline::Describe(engine::Type<Outline>& type) {
  type.Field("value", &Outline::value)
      .Field("outWidth", &Outline::outWidth)
      .Field("inWidth", &Outline::inWidth)
      .Field("outColor", &Outline::outColor)
      .Field("inColor", &Outline::inColor);
}

void PropertyCircle::Describe(engine::Type<PropertyCircle>& type) {
  type.Base<Graphic>()
      .Field("_lineWidth", &PropertyCircle::_lineWidth)
      .Field("_lineColor", &PropertyCircle::_lineColor)
      .Field("_centerColor", &PropertyCircle::_centerColor)
      .Field("_properties", &PropertyCircle::_properties)
      .Field("_outlines", &PropertyCircle::_outlines);
}

glm::vec2 PropertyCircle::GetPosition(int index, float value) const {
  const engine::Rect rect = rectTransform().rect();
  // Also keeps the division below from meeting an empty list.
  if (_properties.size() < 2) return rect.center();
  const float radius = std::min(rect.width(), rect.height()) / 2;
  // With 4 properties, index 1 stands at 90 degrees. In a rectangle of 200 by 100 the radius is
  // 50, so a value of 0.5 lies 25 above the centre. Values are not clamped, and one above 1 lies
  // beyond the rim.
  const float angle = 2 * engine::kPi / float(_properties.size()) * float(index);
  return rect.center() + radius * value * glm::vec2(std::cos(angle), std::sin(angle));
}

void PropertyCircle::Draw(engine::Geometry& mesh) {
  if (_properties.size() < 2) return;
  for (const Outline& outline : _outlines) DrawOutline(mesh, outline);

  vertices_.clear();
  for (int i = 0; i < std::ssize(_properties); ++i) {
    vertices_.push_back(GetPosition(i, _properties[i].value));
    // Listeners run inside this loop, so they must not add or remove properties.
    _properties[i].onLocate.Invoke(vertices_.back());
  }
  DrawFan(mesh, color(), _centerColor, rectTransform().rect().center(), vertices_);

  if (!IsDrawn(_lineWidth)) return;
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    DrawLine(mesh, vertices_[i], vertices_[(i + 1) % vertices_.size()], _lineColor, _lineColor, _lineWidth);
  }
}

void PropertyCircle::DrawOutline(engine::Geometry& mesh, const Outline& outline) const {
  const glm::vec2 center = rectTransform().rect().center();
  const int count = std::ssize(_properties);
  // Starting from the last corner closes the ring: 3 corners give the segments 2 to 0, 0 to 1 and
  // 1 to 2.
  glm::vec2 previous = GetPosition(count - 1, outline.value);
  for (int i = 0; i < count; ++i) {
    const glm::vec2 point = GetPosition(i, outline.value);
    if (IsDrawn(outline.outWidth)) {
      DrawLine(mesh, previous, point, outline.outColor, outline.outColor, outline.outWidth);
    }
    // The spoke shades from the ring's colour at the corner to its own at the centre.
    if (IsDrawn(outline.inWidth)) DrawLine(mesh, point, center, outline.outColor, outline.inColor, outline.inWidth);
    previous = point;
  }
}

}  // namespace Nerq::UI
