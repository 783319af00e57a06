#pragma once

#include <unordered_map>

#include "engine/core/Asset.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/Markup.h"

namespace engine::ui {

/// How one character is drawn. Lengths are in ems.
struct Glyph {
  /// From the pen on the baseline; it includes the margin that an outline needs. Empty without ink.
  Rect box;
  Rect uv;
  float advance = 0;
};

/// A typeface, with another to ask for the characters that it lacks.
class Font final : public Asset {
 public:
  static void Describe(Type<Font>& type);

  std::span<const TextStyle> styles() const { return styles_; }

  /// A box stands in for a character that no font has. It is good until the glyph atlas starts over.
  Glyph GlyphOf(char32_t code);

 private:
  void Open();
  GlyphImage Rasterize(char32_t code);

  /// The font file.
  std::string data_;
  std::shared_ptr<Font> fallback_;
  std::vector<TextStyle> styles_;

  std::optional<FontFace> face_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  int atlasGeneration_ = 0;
};

}  // namespace engine::ui
