#pragma once

#include <optional>

#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlCache.h"

namespace engine {

/// The device's copy of a texture, with the extra buffers of a render texture.
class GlTexture {
 public:
  /// Binds the texture to the active unit.
  void Upload(const Texture& texture);
  /// Binds it to the active unit, to be sampled the way `texture` says.
  void Bind(const Texture& texture);

  /// Attaches the buffer that colours are drawn into; for the depth format, depths.
  void AttachImage(GLenum framebuffer, GLenum attachment);
  /// Attaches the buffer that is sampled, which is another one when it is multisampled.
  void AttachTexture(GLenum framebuffer, GLenum attachment);
  /// Attaches no buffer when it has no depth.
  void AttachDepth(GLenum framebuffer);

  void NoteDrawn() { isUnresolved_ = multisampled_.has_value(); }
  /// Whether it was drawn into since this was last asked, so that its samples must be averaged before use.
  bool TakeUnresolved() { return std::exchange(isUnresolved_, false); }

 private:
  GlTextureName texture_;
  std::optional<GlRenderbufferName> multisampled_;
  std::optional<GlRenderbufferName> depth_;
  std::optional<std::pair<Texture::Filter, Texture::Wrap>> sampling_;
  bool isUnresolved_ = false;
};

}  // namespace engine
