/*
 * Keeps a picture's pixels in main memory as one tightly packed block and marks changes to them
 * with a revision. The constructor and CheckSize, which is registered to run after loading, both
 * hold the block to the length that ByteCount gives. Writable bytes are handed out by EditPixels,
 * and Write goes through it too.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/core/Type.h"

namespace engine {
namespace {

size_t BytesPerPixel(PixelFormat format) {
  if (format == PixelFormat::R8) return 1;
  return format == PixelFormat::Rgba32Float ? sizeof(glm::vec4) : 4;
}

size_t ByteCount(glm::ivec2 size, PixelFormat format) {
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Texture::kMaxSize) {
    throw Error("a texture cannot be {} by {} pixels", size.x, size.y);
  }
  // The first factor is a size_t, so the whole product is worked out in size_t rather than int.
  return BytesPerPixel(format) * size.x * size.y;
}

}  // namespace

void Texture::Describe(Type<Texture>& type) {
  type.Required("size", &Texture::size_).Required("pixels", &Texture::pixels_).Field("format", &Texture::format_);
  type.Field("filter", &Texture::filter).Field("wrap", &Texture::wrap).AfterLoad(&Texture::CheckSize);
}

Texture::Texture(glm::ivec2 size, PixelFormat format)
    : size_(size), format_(format), pixels_(ByteCount(size, format), '\0') {}

std::span<std::byte> Texture::EditPixels() {
  revision_.Advance();
  return std::as_writable_bytes(std::span(pixels_));
}

void Texture::Write(glm::ivec2 corner, glm::ivec2 size, std::span<const std::byte> rows) {
  const size_t pixelBytes = BytesPerPixel(format_);
  const size_t rowBytes = size.x * pixelBytes;
  const bool fits = glm::clamp(corner, glm::ivec2(0), size_) == corner && glm::min(size, size_ - corner) == size;
  if (!fits || pixels_.empty() || rows.size() != rowBytes * size.y) throw Error("the pixels do not fit the texture");

  // Comes after the check, so a refused write leaves the revision alone.
  const std::span<std::byte> pixels = EditPixels();
  for (int y = 0; y < size.y; ++y) {
    // In a texture 4 wide with 4 bytes a pixel, corner (1, 2) starts at (2 * 4 + 1) * 4 = 36.
    const size_t start = ((corner.y + y) * size_.x + corner.x) * pixelBytes;
    std::ranges::copy(rows.subspan(y * rowBytes, rowBytes), pixels.begin() + start);
  }
}

void Texture::CheckSize() {
  if (pixels_.size() != ByteCount(size_, format_)) throw Error("the pixels do not match the texture's size");
}

}  // namespace engine
