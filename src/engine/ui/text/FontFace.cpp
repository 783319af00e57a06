/*
 * Opens a font from memory at one fixed size and has FreeType render single characters into
 * coverage pictures. The library is started for each face and, through `library_`, is also shut
 * down when the constructor throws.
 */
#include "engine/ui/text/FontFace.h"

#include <freetype/freetype.h>

#include "engine/core/Error.h"

namespace engine::ui {
namespace {

FT_Library StartFreeType() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw Error("FreeType cannot start");
  return library;
}

}  // namespace

FontFace::FontFace(std::string_view file, int pixelsPerEm) : library_(StartFreeType(), FT_Done_FreeType) {
  const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
  // The order matters: the face can only be asked about scaling once it has been opened.
  if (FT_New_Memory_Face(library_.get(), bytes, FT_Long(file.size()), 0, &face_) != 0 || !FT_IS_SCALABLE(face_) ||
      FT_Set_Pixel_Sizes(face_, 0, pixelsPerEm) != 0) {
    throw Error("the data is not a scalable font");
  }
}

std::optional<GlyphImage> FontFace::Rasterize(char32_t code) {
  const FT_UInt index = FT_Get_Char_Index(face_, code);
  // Index 0 is the font's own sign for a missing character. It counts as a failure here, so that
  // the caller can try another font.
  if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return std::nullopt;
  }
  // The slot belongs to the face and is overwritten by the next character, so its pixels are
  // copied out. FreeType gives the advance in 64ths of a pixel: 1664 means 26.
  const FT_GlyphSlotRec& slot = *face_->glyph;
  GlyphImage image{.coverage = {{slot.bitmap.width, slot.bitmap.rows}},
                   .corner = {slot.bitmap_left, slot.bitmap_top},
                   .advance = float(slot.advance.x) / 64};
  for (int y = 0; y < image.coverage.size.y; ++y) {
    // Rows may be padded and start `pitch` bytes apart, while the picture's rows follow each other
    // without gaps.
    const uint8_t* row = slot.bitmap.buffer + y * slot.bitmap.pitch;
    image.coverage.pixels.insert(image.coverage.pixels.end(), row, row + slot.bitmap.width);
  }
  return image;
}

}  // namespace engine::ui
