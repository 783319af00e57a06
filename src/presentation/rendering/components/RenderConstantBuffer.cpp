/*
 * Works out how a batch's records are split over draws, and lets several threads take room for
 * their batches from one shared cursor.
 */
#include "presentation/rendering/components/RenderConstantBuffer.h"

#include "engine/ecs/Atomic.h"
#include "engine/render/ConstantBuffer.h"
#include "engine/render/RenderContext.h"

namespace Nerq {
namespace {

using engine::ConstantBuffer;

int Aligned(int byteCount) {
  return (byteCount + ConstantBuffer::kAlignment - 1) / ConstantBuffer::kAlignment * ConstantBuffer::kAlignment;
}

}  // namespace

RenderConstantLayout::RenderConstantLayout(int stride)
    : stride(stride),
      recordsPerDraw(
          std::min(engine::RenderContext::kMaxInstances, ConstantBuffer::kMaxBlockSize / std::max(stride, 1))),
      bytesPerDraw(Aligned(recordsPerDraw * stride)) {}

// A component larger than a block would give a recordsPerDraw of 0, by which OffsetOf divides.
bool RenderConstantBuffer::CanHold(const ecs::ComponentType& component) {
  return !component.copy && !component.kind.HasAny(ecs::kShared | ecs::kPerChunk) &&
         component.size <= ConstantBuffer::kMaxBlockSize;
}

std::span<std::byte> RenderConstantBuffer::Write(int count, int& byteOffset) const {
  if (!isCreated()) return {};
  const int byteCount = RenderConstantLayout(stride_).ByteCount(count);
  // AtomicAdd yields the cursor after the addition, so taking the same size off again gives this
  // batch's start. The cursor moves on even if the batch does not fit.
  byteOffset = ecs::AtomicAdd(*cursor_, Aligned(byteCount)) - Aligned(byteCount);
  if (byteOffset + byteCount > std::ssize(bytes_)) return {};
  return bytes_.subspan(byteOffset, byteCount);
}

}  // namespace Nerq
