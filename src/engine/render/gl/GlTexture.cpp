/*
 * Makes and binds the OpenGL side of a texture. Upload creates the storage that is sampled and,
 * for a render texture, separate renderbuffers for multisampled colour and for depth. The Attach
 * methods then choose which of these a framebuffer uses, while Bind brings the sampling settings
 * up to date. Upload forgets those settings, so the next Bind applies them again.
 */
#include "engine/render/gl/GlTexture.h"

#include <algorithm>

namespace engine {
namespace {

struct GlFormat {
  GLenum internal;
  GLenum channels;
  GLenum type;
};

/// In the order of PixelFormat.
constexpr GlFormat kFormats[] = {{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
                                 {GL_R8, GL_RED, GL_UNSIGNED_BYTE},
                                 {GL_RGBA32F, GL_RGBA, GL_FLOAT},
                                 {GL_RGB10_A2, GL_RGBA, GL_UNSIGNED_INT_2_10_10_10_REV},
                                 {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT}};

void Allocate(GLuint renderbuffer, GLenum format, const RenderTexture::Layout& layout) {
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Colour and depth both come through here, so their sample counts agree, as a framebuffer needs.
  // Asking for 8 where the device allows 4 gives 4; 1 becomes 0, plain storage.
  const int samples = layout.samples > 1 ? std::min(layout.samples, maxSamples) : 0;
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, layout.size.x, layout.size.y);
}

}  // namespace

void GlTexture::Upload(const Texture& texture) {
  const GlFormat format = kFormats[static_cast<int>(texture.format())];
  glBindTexture(GL_TEXTURE_2D, texture_);
  // With no pixels, null reserves the storage and leaves its contents undefined.
  glTexImage2D(GL_TEXTURE_2D, 0, format.internal, texture.size().x, texture.size().y, 0, format.channels, format.type,
               texture.pixels().empty() ? nullptr : texture.pixels().data());
  sampling_.reset();

  if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
    const RenderTexture::Layout& layout = target->layout();
    if (layout.samples > 1) Allocate(multisampled_.emplace(), format.internal, layout);
    if (layout.hasDepth) Allocate(depth_.emplace(), GL_DEPTH_COMPONENT24, layout);
  }
}

void GlTexture::Bind(const Texture& texture) {
  glBindTexture(GL_TEXTURE_2D, texture_);
  const std::pair sampling(texture.filter, texture.wrap);
  if (std::exchange(sampling_, sampling) == sampling) return;

  // OpenGL ES 3.0 cannot filter these two formats linearly.
  const bool canFilter = texture.format() != PixelFormat::Rgba32Float && texture.format() != PixelFormat::Depth;
  const GLint filter = canFilter && texture.filter != Texture::Filter::Point ? GL_LINEAR : GL_NEAREST;
  // Mipmaps are made only in a Bind after an upload or a changed setting, so they would go stale
  // for a render texture, which is drawn into without either.
  const bool hasMipmaps = canFilter && texture.filter == Texture::Filter::Mipmaps && !texture.pixels().empty();
  const GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  // glGenerateMipmap stops at this level, so it must be set first: 64 pixels across gives 32, 16
  // and 8.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, Texture::kMipmapCount);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::AttachImage(GLenum framebuffer, GLenum attachment) {
  if (!multisampled_) return AttachTexture(framebuffer, attachment);
  glFramebufferRenderbuffer(framebuffer, attachment, GL_RENDERBUFFER, *multisampled_);
}

void GlTexture::AttachTexture(GLenum framebuffer, GLenum attachment) {
  glFramebufferTexture2D(framebuffer, attachment, GL_TEXTURE_2D, texture_, 0);
}

void GlTexture::AttachDepth(GLenum framebuffer) {
  glFramebufferRenderbuffer(framebuffer, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_ ? GLuint{*depth_} : 0);
}

}  // namespace engine
