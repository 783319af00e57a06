/*
 * Makes render textures and reuses them through a pool that tells by reference count which are
 * free.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kMostIdleFrames = 8;

}  // namespace

RenderTexture::RenderTexture(const Layout& layout) : layout_(layout) {
  // The layout keeps the corrected size too: 0 by 720 becomes 1 by 720 in both.
  size_ = layout_.size = glm::max(layout.size, 1);
  format_ = layout.format;
}

std::shared_ptr<RenderTexture> RenderTexturePool::Borrow(const RenderTexture::Layout& layout) {
  const auto suits = [&](const Entry& entry) { return !entry.isLent() && entry.texture->layout() == layout; };
  auto found = std::ranges::find_if(entries_, suits);
  if (found == entries_.end()) found = entries_.insert(found, {std::make_shared<RenderTexture>(layout)});

  found->idleFrames = 0;
  // Reset on each loan, since the last borrower may have changed them.
  found->texture->filter = Texture::Filter::Linear;
  found->texture->wrap = Texture::Wrap::Clamp;
  return found->texture;
}

void RenderTexturePool::EndFrame() {
  // Adds 1 for an entry held by the pool alone. It is freed at the ninth such frame end in a row,
  // when the count passes 8.
  for (Entry& entry : entries_) entry.idleFrames += !entry.isLent();
  std::erase_if(entries_, [](const Entry& entry) { return entry.idleFrames > kMostIdleFrames; });
}

}  // namespace engine
