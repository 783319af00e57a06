#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// A texture that is drawn into. What it holds at first is undefined.
class RenderTexture final : public Texture {
 public:
  /// What cannot change once the texture is made.
  struct Layout {
    glm::ivec2 size{1, 1};
    PixelFormat format = PixelFormat::Rgba8;
    bool hasDepth = false;
    /// Above 1, edges are smoothed.
    int samples = 1;

    bool operator==(const Layout&) const = default;
  };

  explicit RenderTexture(const Layout& layout);

  const Layout& layout() const { return layout_; }

 private:
  Layout layout_;
};

/// Up to four colour buffers and a depth buffer, all of one size and sample count.
struct RenderTarget {
  RenderTarget() = default;
  /// The texture's colours and, if it has one, its depth buffer.
  RenderTarget(const std::shared_ptr<RenderTexture>& texture) : colors{texture}, depth(texture) {}

  explicit operator bool() const { return colors[0] != nullptr; }
  glm::ivec2 size() const { return colors[0]->size(); }

  std::array<std::shared_ptr<RenderTexture>, 4> colors;
  /// The texture whose depth buffer is used.
  std::shared_ptr<RenderTexture> depth;
};

/// Lends render textures. One comes back when its last borrower drops it, and is freed after idling a while.
class RenderTexturePool {
 public:
  /// It comes with linear filtering and clamped edges.
  std::shared_ptr<RenderTexture> Borrow(const RenderTexture::Layout& layout);
  void EndFrame();

 private:
  struct Entry {
    std::shared_ptr<RenderTexture> texture;
    int idleFrames = 0;

    bool isLent() const { return texture.use_count() > 1; }
  };

  std::vector<Entry> entries_;
};

}  // namespace engine
