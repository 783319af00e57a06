#pragma once

#include <glm/glm.hpp>
#include <map>

#include "engine/render/ConstantBuffer.h"
#include "presentation/rendering/components/RenderConstantBuffer.h"

namespace engine {
class RenderContext;
}

namespace Nerq {

struct RenderSingleton;

/// One batch that a camera draws this frame. The indices are RenderSingleton's.
struct RenderChunk {
  static constexpr int kNoConstants = -1;

  int sharedDataIndex = 0;
  int constantTypeIndex = kNoConstants;
  int constantByteOffset = 0;
  int count = 0;

  static constexpr auto kKind = ecs::kBuffer;
};

/// The matrix of one instance that a camera sees. They lie batch after batch, in the order of its RenderChunk records.
struct RenderLocalToWorld {
  glm::mat4 value;

  static constexpr auto kKind = ecs::kBuffer;
};

/// A camera's constant buffers, one for each stride. They only grow.
class RenderList {
 public:
  static constexpr int kMinComputeBufferCount = 4092;

  /// How many records' room holds `entityCount` of them, with the gaps between that many aligned batches.
  static int ComputeCount(int batchCount, int entityCount, int alignment, int stride);

  RenderList() = default;
  RenderList(RenderList&&) = default;

  /// Maps room for the constants of that many entities, and gives each constant type its element.
  void Begin(const RenderSingleton& singleton, int entityCount, ecs::Buffer<RenderConstantBuffer>& constantBuffers);
  /// Closes what is mapped, and takes the elements away.
  void End(ecs::Buffer<RenderConstantBuffer>& constantBuffers);
  /// Draws the batches. Only after End.
  void Apply(const RenderSingleton& singleton, std::span<const RenderLocalToWorld> matrices,
             std::span<const RenderChunk> chunks, engine::RenderContext& context) const;

 private:
  struct ComputeBuffer {
    engine::ConstantBuffer memory;
    std::span<std::byte> mapped;
    int cursor = 0;
  };

  /// The buffer of that stride, replaced if it has fewer than `count` elements.
  ComputeBuffer& Reserve(int count, int stride);

  /// A map's nodes stay where they are, so the elements may point to the cursors.
  std::map<int, ComputeBuffer> buffersByStride_;
  int mostBatches_ = 0;
  int mostEntities_ = 0;
};

}  // namespace Nerq
