/*
 * Lends out memory for writing, the device's or else a vector's, and reports at closing how much
 * was written.
 */
#include "engine/render/ConstantBuffer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"

namespace engine {

std::span<std::byte> ConstantBuffer::Map(int byteCount) {
  // A mapping still open is closed first as holding nothing, since one length is tracked at a
  // time.
  Close(0);
  const int length = std::clamp(byteCount, 0, this->byteCount());
  if (length == 0) return {};
  if (std::byte* bytes = Get<Graphics>().device().Map(*this, length)) {
    mappedLength_ = length;
    return {bytes, static_cast<size_t>(length)};
  }
  memory_.resize(length);
  return memory_;
}

void ConstantBuffer::Close(int bytesWritten) {
  if (mappedLength_ == 0) return;
  Get<Graphics>().device().Unmap(*this, std::clamp(bytesWritten, 0, std::exchange(mappedLength_, 0)));
}

}  // namespace engine
