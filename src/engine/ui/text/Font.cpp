/*
 * Makes glyphs when they are first asked for and remembers them by character. `GlyphOf` has a
 * missing one rasterised by this font, by its fallbacks or as a box, and `AddToAtlas` turns the
 * picture into a distance field and its sizes into ems. `Open` has to run before that, which
 * loading takes care of.
 */
#include "engine/ui/text/Font.h"

#include "engine/core/Type.h"

namespace engine::ui {
namespace {

// Glyphs are rasterised at twice the resolution of their distance fields.
constexpr int kRasterEm = 2 * GlyphAtlas::kPixelsPerEm;
constexpr int kRasterMargin = 2 * GlyphAtlas::kSpread;

// With 96 pixels to the em this is a frame 48 wide and 67 high with strokes of 8, standing on the
// baseline. A pixel is inked when it is less than a stroke from the nearest side.
GlyphImage MissingGlyphBox() {
  constexpr int kWidth = kRasterEm / 2, kHeight = kRasterEm * 7 / 10, kStroke = kRasterEm / 12;
  GlyphImage box{{{kWidth, kHeight}}, {kStroke, kHeight}, kWidth + 2 * kStroke};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      box.coverage.pixels.push_back(std::min({x, y, kWidth - 1 - x, kHeight - 1 - y}) < kStroke ? 255 : 0);
    }
  }
  return box;
}

/// The picture with the margin around it, at an even size.
Bitmap WithMargin(const Bitmap& ink) {
  // Rounds up to even, since the field is half as large: 7 pixels become 8, and 40 with a margin
  // of 16 on both sides.
  Bitmap padded{(ink.size + 1) / 2 * 2 + 2 * kRasterMargin};
  padded.pixels.resize(padded.size.x * padded.size.y);
  for (int y = 0; y < ink.size.y; ++y) {
    std::copy_n(&ink.pixels[y * ink.size.x], ink.size.x,
                &padded.pixels[(y + kRasterMargin) * padded.size.x + kRasterMargin]);
  }
  return padded;
}

Glyph AddToAtlas(const GlyphImage& image, GlyphAtlas& atlas) {
  Glyph glyph{.advance = image.advance / kRasterEm};
  // A space, for instance, only moves the pen on and takes no room in the atlas.
  if (image.coverage.pixels.empty()) return glyph;

  const Bitmap padded = WithMargin(image.coverage);
  glyph.uv = atlas.Add(MakeDistanceField(padded, GlyphAtlas::kSpread));
  // The texture coordinates run between the middles of the field's outer pixels, one raster pixel inside.
  const glm::vec2 size = padded.size - 2;
  // The margin moves the corner 16 pixels left and up, and the one pixel inside takes it back to
  // 15. As y points up here, the height is subtracted below to get the lower corner.
  const glm::vec2 topLeft = image.corner + glm::ivec2(1 - kRasterMargin, kRasterMargin - 1);
  glyph.box = Rect::At((topLeft - glm::vec2(0, size.y)) / float(kRasterEm), size / float(kRasterEm));
  return glyph;
}

}  // namespace

void Font::Describe(Type<Font>& type) {
  type.Required("data", &Font::data_)
      .Field("fallback", &Font::fallback_)
      .Field("styles", &Font::styles_)
      .AfterLoad(&Font::Open);
}

// The face reads straight from `data_`, which must not change while the face is in use.
void Font::Open() { face_.emplace(data_, kRasterEm); }

Glyph Font::GlyphOf(char32_t code) {
  // Control characters such as a line break get neither ink nor width.
  if (code < ' ') return {};
  auto& atlas = Global<GlyphAtlas>();
  // If the atlas has started over since the last call, the remembered texture coordinates point at
  // other glyphs, so all are dropped.
  if (std::exchange(atlasGeneration_, atlas.generation()) != atlas.generation()) glyphs_.clear();
  const auto known = glyphs_.find(code);
  return known != glyphs_.end() ? known->second : glyphs_[code] = AddToAtlas(Rasterize(code), atlas);
}

GlyphImage Font::Rasterize(char32_t code) {
  if (std::optional<GlyphImage> image = face_->Rasterize(code)) return std::move(*image);
  // The box appears only at the end of the chain of fallbacks, which must not lead back to this
  // font, or a character that none has would recurse without end.
  return fallback_ ? fallback_->Rasterize(code) : MissingGlyphBox();
}

}  // namespace engine::ui
