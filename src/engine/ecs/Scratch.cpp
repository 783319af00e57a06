/*
 * Allocates by advancing a cursor through a list of pages, adding a page when none of the
 * remaining ones has room.
 */
#include "engine/ecs/Scratch.h"

#include <algorithm>
#include <utility>

namespace engine::ecs {

void* Arena::Allocate(std::size_t size) {
  constexpr std::size_t kPageSize = 256 * 1024;
  constexpr std::size_t kAlignment = alignof(std::max_align_t);

  // Rounding up keeps the cursor aligned for the next caller: with an alignment of 16, a request
  // for 20 bytes takes 32.
  size = (size + kAlignment - 1) / kAlignment * kAlignment;
  while (page_ < pages_.size() && used_ + size > pages_[page_].size) {
    ++page_;
    used_ = 0;
  }
  if (page_ == pages_.size()) {
    const std::size_t pageSize = std::max(kPageSize, 2 * size);
    pages_.push_back({std::make_unique_for_overwrite<std::byte[]>(pageSize), pageSize});
  }
  return pages_[page_].memory.get() + std::exchange(used_, used_ + size);
}

}  // namespace engine::ecs
