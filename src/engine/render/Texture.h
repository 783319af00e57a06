#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <span>
#include <string>

#include "engine/core/Asset.h"
#include "engine/render/Revision.h"

namespace engine {

/// `Rgba32Float` holds data and is never filtered; `Rgb10A2` and `Depth` are for render textures.
enum class PixelFormat { Rgba8, R8, Rgba32Float, Rgb10A2, Depth };

/// A picture for shaders to sample. Rows run from the bottom up, and colours are premultiplied by their alpha.
class Texture : public Asset {
 public:
  enum class Filter { Point, Linear, Mipmaps };
  enum class Wrap { Clamp, Repeat };

  static constexpr int kMaxSize = 4096;
  /// How many halvings `Filter::Mipmaps` uses, and so how far apart the pictures of an atlas must lie.
  static constexpr int kMipmapCount = 3;

  static void Describe(Type<Texture>& type);

  Texture() = default;
  /// Starts out all zero.
  explicit Texture(glm::ivec2 size, PixelFormat format = PixelFormat::Rgba8);

  glm::ivec2 size() const { return size_; }
  PixelFormat format() const { return format_; }
  const Revision& revision() const { return revision_; }

  /// Empty for a render texture, whose pixels only the device has.
  std::span<const std::byte> pixels() const { return std::as_bytes(std::span(pixels_)); }
  /// What is written here reaches the device before the texture's next use.
  std::span<std::byte> EditPixels();
  /// Replaces a rectangle, which must lie inside, with tightly packed rows.
  void Write(glm::ivec2 corner, glm::ivec2 size, std::span<const std::byte> rows);

  Filter filter = Filter::Linear;
  Wrap wrap = Wrap::Clamp;

 protected:
  glm::ivec2 size_{};
  PixelFormat format_ = PixelFormat::Rgba8;

 private:
  void CheckSize();

  std::string pixels_;
  Revision revision_;
};

}  // namespace engine
