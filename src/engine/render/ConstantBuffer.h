#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/Revision.h"

namespace engine {

/// Device memory for a shader's uniform block. It is mapped and closed on the main thread; any thread may fill it.
class ConstantBuffer {
 public:
  /// Bound ranges start at a multiple of this, which suits every phone.
  static constexpr int kAlignment = 256;
  /// The largest block that every phone takes.
  static constexpr int kMaxBlockSize = 16384;

  ConstantBuffer(int count, int stride) : count_(count), stride_(stride) {}

  int count() const { return count_; }
  int stride() const { return stride_; }
  int byteCount() const { return count_ * stride_; }
  const Revision& revision() const { return revision_; }

  /// The first bytes of the buffer, to be written and not read. Its earlier contents are lost.
  std::span<std::byte> Map(int byteCount);
  /// Must come before the buffer is drawn with.
  void Close(int bytesWritten);

 private:
  int count_;
  int stride_;
  int mappedLength_ = 0;
  /// Stands in when the device draws nothing.
  std::vector<std::byte> memory_;
  Revision revision_;
};

}  // namespace engine
