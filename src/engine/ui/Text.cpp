/*
 * Turns a string into letters, the letters into lines and the lines into one quad for each
 * character. The letters and their advances are cached in `layout_`, measured in ems, so trying
 * another size only breaks the lines again. `OnPopulateMesh` first lets `FitLines` choose
 * `shownLines_` and `shownSize_`, which `AddLine`, `LineOf` and `OnDecorateMesh` then rely on. A
 * change to the letters has to go through `MarkLettersDirty`, or the old layout stays in use.
 */
#include "engine/ui/Text.h"

#include "engine/core/Type.h"
#include "engine/ui/text/Font.h"

namespace engine::ui {
namespace {

// In ems, and the same for every font, so that scripts mix on one line. Capitals come out in the middle of it.
constexpr float kLineHeight = 1.25f;
// Leaves 1.25 - 0.975 = 0.275 em below the baseline. The middle of a line is thus 0.35 em above
// it, which is half of a capital 0.7 em high.
constexpr float kAscent = 0.975f;
/// How far the square of a quad tag reaches below the baseline.
constexpr float kQuadDescent = 0.15f;

constexpr float kShrinkStep = 0.94f;

}  // namespace

void Text::Outline::Describe(Type<Outline>& type) {
  type.Field("color", &Outline::color).Field("width", &Outline::width).Field("drop", &Outline::drop);
}

void Text::Describe(Type<Text>& type) {
  type.Base<Graphic>()
      .Field("text", &Text::text_)
      .Field("font", &Text::font_)
      .Field("fontSize", &Text::fontSize_)
      .Field("minFontSize", &Text::minFontSize_)
      .Field("lineSpacing", &Text::lineSpacing_)
      .Field("alignment", &Text::alignment_)
      .Field("wrap", &Text::wrap_)
      .Field("truncate", &Text::truncate_)
      .Field("richText", &Text::richText_)
      .Field("weight", &Text::weight_)
      .Field("outline", &Text::outline_)
      .Method("text", &Text::set_text)
      .Shorthand("text");
}

void Text::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  MarkLettersDirty();
}

void Text::set_font(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  MarkLettersDirty();
}

void Text::set_richText(bool richText) {
  richText_ = richText;
  MarkLettersDirty();
}

float Text::preferredWidth() {
  float widest = 0;
  for (const TextLayout::Line& line : layout().BreakLines(kInfinity)) widest = std::max(widest, line.width);
  return widest * fontSize_;
}

// Depends on the present width of the rectangle, so the width has to be settled before the height
// is asked for.
float Text::preferredHeight() { return HeightOf(BreakLines(rectTransform().size().x, fontSize_).size(), fontSize_); }

void Text::OnEnable() {
  Graphic::OnEnable();
  MarkLayoutDirty(object());
}

int Text::LineOf(int character) const {
  return int(std::ranges::upper_bound(shownLines_, character, {}, &TextLayout::Line::end) - shownLines_.begin());
}

void Text::MarkLettersDirty() {
  layout_.reset();
  MarkMeshDirty();
  MarkLayoutDirty(object());
}

const TextLayout& Text::layout() {
  // Without a font there is nothing to measure, so the layout is empty until `set_font` resets it.
  if (!layout_ && !font_) layout_.emplace();
  if (!layout_) {
    layout_.emplace(richText_ ? ReadMarkup(text_, font_->styles()) : ReadPlainText(text_),
                    [this](char32_t code) { return font_->GlyphOf(code).advance + weight_; });
  }
  return *layout_;
}

std::vector<TextLayout::Line> Text::BreakLines(float width, float size) {
  // Lines are broken in ems: a width of 400 at size 40 leaves room for 10.
  return layout().BreakLines(wrap_ ? width / size : kInfinity);
}

// The first line counts in full and `lineSpacing_` scales only the steps after it. Three lines at
// size 40 with a spacing of 0.8 take (1 + 2 * 0.8) * 1.25 * 40 = 130.
float Text::HeightOf(std::size_t lineCount, float size) const {
  return lineCount == 0 ? 0 : (1 + float(lineCount - 1) * lineSpacing_) * kLineHeight * size;
}

void Text::FitLines(glm::vec2 room) {
  // Both tests allow one unit too much, so that rounding does not shrink text that just fits. A
  // single line never counts as too tall.
  const auto isTooTall = [&] {
    return shownLines_.size() > 1 && HeightOf(shownLines_.size(), shownSize_) > room.y + 1;
  };
  const auto isTooWide = [&](const TextLayout::Line& line) { return line.width * shownSize_ > room.x + 1; };
  // Without a minimum this equals `fontSize_`, so the loop below never runs and the text keeps its
  // size.
  const float smallest = std::max(minFontSize_.value_or(fontSize_), 1.f);

  shownSize_ = fontSize_;
  shownLines_ = BreakLines(room.x, shownSize_);
  while (shownSize_ > smallest && (isTooTall() || std::ranges::any_of(shownLines_, isTooWide))) {
    // Goes 40, 37.6, 35.3 and so on, and the last step lands exactly on `smallest`, which ends the
    // loop. The lines are broken anew each time, since smaller letters may need fewer of them.
    shownSize_ = std::max(shownSize_ * kShrinkStep, smallest);
    shownLines_ = BreakLines(room.x, shownSize_);
  }
  while (truncate_ && isTooTall()) shownLines_.pop_back();
}

void Text::OnPopulateMesh(Geometry& mesh) {
  const Rect rect = rectTransform().rect();
  FitLines(rect.size());
  const glm::vec2 pivot = PivotOf(alignment_);
  const glm::vec2 origin = rect.PointAt(pivot);
  // The block's top lies above the origin by the share of its height that the pivot leaves over,
  // and the first baseline one ascent below that. For a block 100 high, centred at size 40, that
  // is 50 - 39 = 11 above the origin.
  float baseline = origin.y + HeightOf(shownLines_.size(), shownSize_) * (1 - pivot.y) - kAscent * shownSize_;
  for (const TextLayout::Line& line : shownLines_) {
    AddLine(mesh, line, {origin.x - line.width * shownSize_ * pivot.x, baseline});
    baseline -= kLineHeight * lineSpacing_ * shownSize_;
  }
}

void Text::AddLine(Geometry& mesh, const TextLayout::Line& line, glm::vec2 pen) {
  for (int i = line.begin; i < line.end; pen.x += layout_->advance(i++) * shownSize_) {
    const Letter& letter = layout_->letters()[i];
    // A hidden letter keeps this empty glyph and still adds a quad, without area. Skipping it
    // would shift the vertices of all characters after it.
    Glyph glyph;
    if (letter.kind == Letter::Kind::Plain) glyph = font_->GlyphOf(letter.code);
    if (letter.kind == Letter::Kind::Quad) glyph.box = Rect::At({0, -kQuadDescent}, {1, 1});

    // A colour from a tag replaces the text's own, but still fades with its alpha.
    const Color ink = letter.color ? letter.color->WithAlpha(letter.color->a * color().a) : color();
    AddQuad(mesh, {pen + glyph.box.min * shownSize_, pen + glyph.box.max * shownSize_}, glyph.uv, ink);
    // The four vertices that were just added carry the field value at which the ink ends: 0.5
    // without extra weight, 0.5 - 0.02 * 48 / 16 = 0.44 at a weight of 0.02.
    for (Vertex& vertex : std::span(mesh.vertices).last(4)) vertex.uv.z = GlyphAtlas::EdgeLevel(weight_);
  }
}

// All outlines are drawn before all letters, or each would cut into the letter before it.
void Text::OnDecorateMesh(Geometry& mesh) {
  if (!outline_) return;
  // Taken before the loops, which lengthen both arrays while they read them.
  const std::size_t vertexCount = mesh.vertices.size();
  const std::size_t indexCount = mesh.indices.size();
  const std::uint32_t ink = outline_->color.WithAlpha(outline_->color.a * color().a).ToRgba8();
  for (std::size_t i = 0; i < vertexCount; ++i) {
    // A copy, since `push_back` may move the array that it comes from. The letters keep their
    // places at the front, so character i still has the vertices from 4i on.
    Vertex vertex = mesh.vertices[i];
    vertex.position.y -= outline_->drop * shownSize_;
    vertex.color = ink;
    vertex.uv.z = GlyphAtlas::EdgeLevel(weight_ + outline_->width);
    mesh.vertices.push_back(vertex);
  }
  // The new second half of the indices draws the letters, while the first half is turned to the
  // copies and so is drawn earlier. For one letter, the indices to vertices 0 to 3 are repeated at
  // the end and the old ones then point to 4 to 7.
  for (std::size_t i = 0; i < indexCount; ++i) {
    mesh.indices.push_back(mesh.indices[i]);
    mesh.indices[i] += std::uint32_t(vertexCount);
  }
}

}  // namespace engine::ui
