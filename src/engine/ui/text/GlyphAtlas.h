#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/ui/text/DistanceField.h"

namespace engine {
class Texture;
}

namespace engine::ui {

/// The one texture that holds the distance fields of the glyphs of all fonts, for all sizes. It fills as characters
/// are first shown, and starts over when it is full.
class GlyphAtlas {
 public:
  static constexpr int kPixelsPerEm = 48;
  /// How many pixels a field reaches beyond its glyph's edge.
  static constexpr int kSpread = 8;

  /// The value of a field at so many ems outside the glyph.
  static float EdgeLevel(float ems) { return Clamp(0.5f - ems * kPixelsPerEm / (2 * kSpread), 0.06f, 0.94f); }

  GlyphAtlas();

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  /// Rises when the atlas starts over, which voids all texture coordinates handed out before.
  int generation() const { return generation_; }

  /// Stores a field and returns its texture coordinates.
  Rect Add(const Bitmap& field);

 private:
  glm::ivec2 Reserve(glm::ivec2 size);

  std::shared_ptr<Texture> texture_;
  int generation_ = 0;
  /// Fields stand side by side on shelves. The texture's corner stays blank for characters without ink.
  glm::ivec2 cursor_{kSpread, 0};
  int shelfHeight_ = kSpread;
};

}  // namespace engine::ui
