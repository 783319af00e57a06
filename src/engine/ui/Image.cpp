/*
 * Builds the mesh of an image in one of three ways: a sector for a clockwise fill, nine slices for
 * a sprite with a border, or else a single quad. OnPopulateMesh settles the rectangle first, then
 * picks the shape, and finally recolours the finished vertices if there is a gradient. Straight
 * fills share filledPart, which cuts the rectangle and, for the plain quad, the texture
 * coordinates alike.
 */
#include "engine/ui/Image.h"

#include "engine/core/Type.h"
#include "engine/ui/Insets.h"

namespace engine::ui {
namespace {

Rect PartOf(const Rect& whole, const Rect& fractions) {
  return {whole.PointAt(fractions.min), whole.PointAt(fractions.max)};
}

/// The largest rectangle of this shape in the middle of `room`.
Rect FitInside(const Rect& room, glm::vec2 shape) {
  // The tighter side decides: a 50 by 50 shape in a room of 200 by 100 is scaled by min(4, 2) = 2
  // to 100 by 100.
  const glm::vec2 size = shape * std::min(room.width() / shape.x, room.height() / shape.y);
  return Rect::At(room.center() - size * 0.5f, size);
}

/// The four lines each way that cut a rectangle into nine.
std::array<glm::vec2, 4> SliceLines(const Rect& rect, const Insets& border, glm::vec2 scale) {
  return {rect.min, rect.min + border.low * scale, rect.max - border.high * scale, rect.max};
}

}  // namespace

// Loading sets the fields directly, past set_fillAmount, hence the clamp afterwards.
void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>()
      .Field("sprite", &Image::sprite_)
      .Field("fill", &Image::fill_)
      .Field("fillAmount", &Image::fillAmount_)
      .Field("borderScale", &Image::borderScale_)
      .Field("preserveAspect", &Image::preserveAspect_)
      .Field("bottomColor", &Image::bottomColor_)
      .Method("sprite", &Image::set_sprite)
      .Method("fillAmount", &Image::set_fillAmount)
      .AfterLoad([](Image& image) { image.fillAmount_ = Clamp01(image.fillAmount_); });
}

void Image::set_sprite(std::shared_ptr<Sprite> sprite) { Change(sprite_, sprite); }

void Image::set_fillAmount(float amount) { Change(fillAmount_, Clamp01(amount)); }

std::shared_ptr<const Texture> Image::texture() const { return sprite_ ? sprite_->texture : nullptr; }

void Image::OnPopulateMesh(Geometry& mesh) {
  Rect rect = rectTransform().rect();
  if (sprite_ && preserveAspect_) rect = FitInside(rect, sprite_->size);
  const bool isClear = color().a == 0 && !bottomColor_;
  if (rect.empty() || fillAmount_ == 0 || isClear) return;

  const Rect uv = sprite_ ? sprite_->uv : Rect();
  if (fill_ == Fill::Clockwise) {
    AddSector(mesh, rect, uv);
  } else if (sprite_ && sprite_->border != glm::vec4()) {
    AddSlices(mesh, PartOf(rect, filledPart()));
  } else {
    AddQuad(mesh, PartOf(rect, filledPart()), PartOf(uv, filledPart()), color());
  }
  // Takes the whole rectangle, so a partly filled image shows only its part of the gradient.
  if (bottomColor_) Shade(mesh, rect);
}

Rect Image::filledPart() const {
  Rect part{{0, 0}, {1, 1}};
  // 1 for y and 0 for x. At an amount of 0.25, Right shows x from 0 to 0.25 and Left from 0.75 to
  // 1.
  const int axis = fill_ == Fill::Up || fill_ == Fill::Down;
  if (fill_ == Fill::Right || fill_ == Fill::Up) {
    part.max[axis] = fillAmount_;
  } else {
    part.min[axis] = 1 - fillAmount_;
  }
  return part;
}

void Image::AddSlices(Geometry& mesh, const Rect& rect) const {
  const Insets border{{sprite_->border.x, sprite_->border.y}, {sprite_->border.z, sprite_->border.w}};
  // Corners shrink alike both ways where they do not fit, so that a low panel is a pill with round ends.
  const glm::vec2 roomFor = rect.size() / border.total();
  // With borders of 16 on every side, a 100 by 20 panel has room for 20 / 32 = 0.625 of them in
  // height, so all corners become 10 by 10. An axis without borders divides to infinity and sets
  // no limit.
  const auto lines = SliceLines(rect, border, glm::vec2(std::min({borderScale_, roomFor.x, roomFor.y})));
  const auto uvLines = SliceLines(sprite_->uv, border, sprite_->uv.size() / sprite_->size);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [&](const auto& at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
      // Borders that use up a whole side leave no middle cells.
      if (!cell(lines).empty()) AddQuad(mesh, cell(lines), cell(uvLines), color());
    }
  }
}

void Image::AddSector(Geometry& mesh, const Rect& rect, const Rect& uv) const {
  const auto addVertex = [&](glm::vec2 fraction) {
    mesh.vertices.push_back({{rect.PointAt(fraction), 0}, color().ToRgba8(), {uv.PointAt(fraction), 0, 0}});
  };
  const auto addRim = [&](float turns) {
    const glm::vec2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    // Dividing by the larger component pushes the point from the circle out to the rectangle's
    // edge: an eighth of a turn lands exactly on the top right corner.
    addVertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  addVertex({0.5f, 0.5f});
  addRim(0);
  // Adds the corners that the sweep has passed. Half a turn passes those at 0.125 and 0.375, which
  // gives three triangles.
  for (float corner = 0.125f; corner < fillAmount_; corner += 0.25f) addRim(corner);
  addRim(fillAmount_);
  // The fan's indices start at 0, so the mesh must be empty beforehand.
  for (std::uint32_t i = 2; i < mesh.vertices.size(); ++i) mesh.indices.insert(mesh.indices.end(), {0, i - 1, i});
}

void Image::Shade(Geometry& mesh, const Rect& rect) const {
  for (Vertex& vertex : mesh.vertices) {
    vertex.color = Mix(*bottomColor_, color(), InverseLerp(rect.min.y, rect.max.y, vertex.position.y)).ToRgba8();
  }
}

}  // namespace engine::ui
