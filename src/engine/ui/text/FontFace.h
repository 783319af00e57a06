#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/ui/text/DistanceField.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine::ui {

/// The ink of one character, in pixels.
struct GlyphImage {
  Bitmap coverage;
  /// From the pen on the baseline to the picture's top-left corner, y up.
  glm::ivec2 corner;
  float advance = 0;
};

/// A font file, opened with FreeType.
class FontFace {
 public:
  /// `file` must outlive the face. Throws when it is not a scalable font.
  FontFace(std::string_view file, int pixelsPerEm);

  /// Nothing when the font lacks the character.
  std::optional<GlyphImage> Rasterize(char32_t code);

 private:
  std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
  /// Owned by the library.
  FT_FaceRec_* face_ = nullptr;
};

}  // namespace engine::ui
