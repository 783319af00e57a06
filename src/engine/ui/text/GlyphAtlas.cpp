#include "engine/ui/text/GlyphAtlas.h"

#include "engine/render/Texture.h"

namespace engine::ui {
namespace {

/// Room for about a thousand Chinese characters.
constexpr int kSize = 2048;

}  // namespace

GlyphAtlas::GlyphAtlas() : texture_(std::make_shared<Texture>(glm::ivec2(kSize), PixelFormat::R8)) {}

Rect GlyphAtlas::Add(const Bitmap& field) {
  const glm::ivec2 corner = Reserve(field.size);
  texture_->Write(corner, field.size, std::as_bytes(std::span(field.pixels)));
  // A field's top row comes first, so it lies upside down. Half a pixel's margin keeps its neighbours out.
  const glm::vec2 low = (glm::vec2(corner) + 0.5f) / float(kSize);
  const glm::vec2 high = (glm::vec2(corner + field.size) - 0.5f) / float(kSize);
  return {{low.x, high.y}, {high.x, low.y}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  if (cursor_.x + size.x > kSize) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
  if (cursor_.y + size.y > kSize) {
    ++generation_;
    cursor_ = {kSpread, 0};
    shelfHeight_ = kSpread;
  }
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return std::exchange(cursor_, {cursor_.x + size.x, cursor_.y});
}

}  // namespace engine::ui
