/*
 * Holds one constant buffer for each stride and turns finished batches into instanced draws. Begin
 * maps the buffers and hands out elements that point at the mapped bytes and a shared cursor,
 * through which batches are written. End takes the elements away, closes the buffers and sets the
 * cursors back to 0, after which Apply binds from the same memory.
 */
#include "presentation/rendering/components/RenderList.h"

#include "engine/core/Log.h"
#include "engine/render/RenderContext.h"
#include "presentation/rendering/components/RenderSingleton.h"

namespace Nerq {
namespace {

/// Every further draw of a large batch leaves a gap, as another batch would.
int RecordsNeeded(int batchCount, int entityCount, int stride) {
  const int furtherDraws = entityCount / RenderConstantLayout(stride).recordsPerDraw;
  return RenderList::ComputeCount(std::min(batchCount, entityCount) + furtherDraws, entityCount,
                                  engine::ConstantBuffer::kAlignment, stride);
}

}  // namespace

int RenderList::ComputeCount(int batchCount, int entityCount, int alignment, int stride) {
  // The gap is the stride rounded up to the alignment. For 2 batches with 10 entities in all,
  // alignment 256 and stride 64, it is 256 bytes or 4 records, so the result is 14.
  const int gap = alignment * ((stride + alignment - 1) / alignment);
  return entityCount + ((std::min(entityCount, batchCount) - 1) * gap + stride - 1) / stride;
}

void RenderList::Begin(const RenderSingleton& singleton, int entityCount,
                       ecs::Buffer<RenderConstantBuffer>& constantBuffers) {
  // Whatever is still mapped is closed first, or the old elements and cursors would carry over.
  End(constantBuffers);
  if (entityCount <= 0) return;
  const int batchCount = singleton.MostBatches();
  mostBatches_ = std::max(mostBatches_, batchCount);
  mostEntities_ = std::max(mostEntities_, entityCount);

  for (const ecs::ComponentType* component : singleton.constantComponents) {
    RenderConstantBuffer& element = constantBuffers.emplace_back();
    const int stride = component->size;
    // The element stays in place, empty, so that positions still match those of
    // constantComponents.
    if (stride == 0) continue;
    auto& [memory, mapped, cursor] =
        Reserve(std::max(RecordsNeeded(mostBatches_, mostEntities_, stride), kMinComputeBufferCount), stride);
    // A second type of the same stride shares the first one's mapping. It asked Reserve for the
    // same count, so the buffer was not replaced in between.
    if (mapped.empty()) mapped = memory.Map(stride * RecordsNeeded(batchCount, entityCount, stride));
    element = {stride, cursor, mapped};
  }
}

void RenderList::End(ecs::Buffer<RenderConstantBuffer>& constantBuffers) {
  constantBuffers.clear();
  for (auto& [memory, mapped, cursor] : buffersByStride_ | std::views::values) {
    memory.Close(std::exchange(cursor, 0));
    mapped = {};
  }
}

void RenderList::Apply(const RenderSingleton& singleton, std::span<const RenderLocalToWorld> matrices,
                       std::span<const RenderChunk> chunks, engine::RenderContext& context) const {
  static_assert(sizeof(RenderLocalToWorld) == sizeof(glm::mat4));
  for (const RenderChunk& chunk : chunks) {
    const auto instances = matrices.first(chunk.count);
    // Must come before the skip below, or the next batch would draw with this one's matrices.
    matrices = matrices.subspan(chunk.count);
    const RenderSharedData& data = singleton.sharedDatas[chunk.sharedDataIndex];
    if (!data.mesh || !data.material || data.subMeshIndex != 0) continue;

    const bool hasConstants = chunk.constantTypeIndex != RenderChunk::kNoConstants;
    const RenderConstantLayout layout(hasConstants ? singleton.constantComponents[chunk.constantTypeIndex]->size : 0);
    for (int first = 0; first < chunk.count; first += layout.recordsPerDraw) {
      const int count = std::min(layout.recordsPerDraw, chunk.count - first);
      if (hasConstants) {
        context.BindConstants(singleton.constantTypes[chunk.constantTypeIndex].bufferName,
                              buffersByStride_.at(layout.stride).memory,
                              chunk.constantByteOffset + layout.OffsetOf(first), layout.ByteCount(count));
      }
      context.DrawInstanced({.mesh = *data.mesh, .material = *data.material},
                            std::span(&instances[first].value, count));
    }
  }
}

RenderList::ComputeBuffer& RenderList::Reserve(int count, int stride) {
  const auto found = buffersByStride_.find(stride);
  if (found != buffersByStride_.end() && found->second.memory.count() >= count) return found->second;
  engine::LogInfo("Create ComputeBuffer(Count: {0}, Stride: {1})", count, stride);
  // emplace leaves an existing key alone, so the smaller buffer has to go first. Its cursor goes
  // with it, so no element may still point there.
  buffersByStride_.erase(stride);
  return buffersByStride_.emplace(stride, ComputeBuffer{{count, stride}}).first->second;
}

}  // namespace Nerq
