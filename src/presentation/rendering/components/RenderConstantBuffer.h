#pragma once

#include <span>

#include "engine/ecs/ComponentType.h"

namespace Nerq {

/// Where the records of one batch lie. Each draw must bind its own from an aligned offset, so a batch too large for one
/// draw has a gap after each draw's records.
struct RenderConstantLayout {
  /// A stride of 0 stands for a batch without constants.
  explicit RenderConstantLayout(int stride);

  int OffsetOf(int record) const { return record / recordsPerDraw * bytesPerDraw + record % recordsPerDraw * stride; }
  int ByteCount(int records) const { return records > 0 ? OffsetOf(records - 1) + stride : 0; }

  int stride;
  int recordsPerDraw;
  int bytesPerDraw;
};

/// Where a camera's jobs write the constants of one type, between RenderList's Begin and End. It owns nothing, and
/// types of one stride share the bytes and the cursor.
class RenderConstantBuffer {
 public:
  static constexpr auto kKind = ecs::kBuffer;

  /// Whether a component is plain bytes of each entity's own, small enough for a uniform block.
  static bool CanHold(const ecs::ComponentType& component);

  RenderConstantBuffer() = default;
  RenderConstantBuffer(int stride, int& cursor, std::span<std::byte> bytes)
      : stride_(stride), cursor_(&cursor), bytes_(bytes) {}

  bool isCreated() const { return !bytes_.empty(); }

  /// Reserves aligned room for a batch, from any thread. Empty when it does not fit or nothing is mapped.
  std::span<std::byte> Write(int count, int& byteOffset) const;

 private:
  int stride_ = 0;
  int* cursor_ = nullptr;
  std::span<std::byte> bytes_;
};

}  // namespace Nerq
