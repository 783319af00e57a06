/*
 * Works out what each camera draws this frame, in steps that hand on plain arrays. World boxes are
 * refreshed for changed chunks, then whole chunks are tested against each camera and sorted into
 * batches, then single rows are tested within each batch. The last step writes each camera's draw
 * records, matrices and constants. Sightings point into the array of chunks and batches into the
 * array of sightings, so both must stay unchanged until the writing is done.
 */
#include "presentation/rendering/systems/RenderInstanceCullingSystem.h"

#include <optional>

#include "engine/ecs/Atomic.h"
#include "engine/ecs/Rows.h"
#include "engine/ecs/Scratch.h"
#include "engine/render/Material.h"

namespace Nerq {
namespace {

using enum RenderFrustumPlanes::IntersectResult;

constexpr int kChunksPerWorkItem = 64;
constexpr int kInnerloopBatchCount = 4;
constexpr RenderQueue kFirstSortedQueue = RenderQueue::Of(engine::kLastOpaqueQueue + 1);

/// What instances must have in common to be drawn together. Batches are drawn in ascending order.
struct Batch {
  // The order of the fields is the order of comparison, so the queue outranks the other two.
  RenderQueue renderQueue;
  int sharedDataIndex;
  int constantTypeIndex;

  auto operator<=>(const Batch&) const = default;
};

/// A chunk whose box a camera sees.
struct Sighting {
  ecs::Entity camera;
  Batch batch;
  const ecs::Chunk* chunk;

  // Group relies on camera and batch being compared before the chunk, which keeps equal pairs
  // adjacent.
  auto operator<=>(const Sighting&) const = default;
};

/// Visible neighbours in a chunk, which are copied as one.
struct Run {
  const ecs::Chunk* chunk;
  int firstRow;
  int count;
};

/// What a camera sees of one batch, in drawing order.
struct Visible {
  void Add(const ecs::Chunk& chunk, int firstRow, int rowCount) {
    count += rowCount;
    // Rows 3, 4 and 5 of a chunk become one run of 3, and a following row 7 opens another.
    if (!runs.empty() && runs.back().chunk == &chunk && runs.back().firstRow + runs.back().count == firstRow) {
      runs.back().count += rowCount;
    } else {
      runs.push_back({&chunk, firstRow, rowCount});
    }
  }

  ecs::ScratchVector<Run> runs;
  int count = 0;
};

/// One batch of one camera.
struct CameraBatch {
  ecs::Entity camera;
  Batch value;
  std::span<const Sighting> sightings;
  Visible visible;
};

void Transform(const ecs::Chunk& chunk) {
  const auto matrices = chunk.Values<const ecs::LocalToWorld>();
  const auto localBoxes = chunk.Values<const RenderBounds>();
  const auto boxes = chunk.Values<RenderBoundsWorld>();
  engine::Bounds all = engine::Bounds::Empty();
  for (int row = 0; row < std::ssize(boxes); ++row) {
    boxes[row].aabb = localBoxes[row].aabb.Transformed(matrices[row].value);
    all.Encapsulate(boxes[row].aabb);
  }

  // The tree is built from the box around all rows, so that box has to be complete before any row
  // is added.
  auto& tree = *chunk.Find<RenderBoundsWorldChunk>() = RenderBoundsWorldChunk(all);
  for (int row = 0; row < std::ssize(boxes); ++row) tree.Add(row, boxes[row].aabb);
}

/// None for a chunk whose values are newer than the registry, or that lacks the constants that it names.
std::optional<Batch> BatchOf(const ecs::Chunk& chunk, const RenderSingleton& singleton) {
  const auto sharedData = singleton.sharedDataIndices.find(*chunk.Find<RenderSharedData>());
  if (sharedData == singleton.sharedDataIndices.end()) return {};
  const auto* queue = chunk.Find<RenderQueue>();
  Batch batch{queue ? *queue : RenderQueue(), sharedData->second, RenderChunk::kNoConstants};

  const auto* constantType = chunk.Find<RenderConstantType>();
  if (!constantType) return batch;
  const auto found = singleton.constantTypeIndices.find(*constantType);
  if (found == singleton.constantTypeIndices.end()) return {};
  const ecs::ComponentType& component = *singleton.constantComponents[found->second];
  // A type without data needs no constants, so its chunks can share a batch with chunks that name
  // no type.
  if (component.size == 0) return batch;
  if (chunk.Bytes(component).empty()) return {};
  batch.constantTypeIndex = found->second;
  return batch;
}

/// By camera, then batch, then chunk.
ecs::ScratchVector<Sighting> Culling(std::span<const ecs::Chunk> chunks, const ecs::BasicQuery& cameras,
                                     const RenderSingleton& singleton) {
  // Room for the worst case, such as 10 slots for 5 chunks and 2 cameras, so the parallel work
  // below never has to grow the array.
  ecs::ScratchVector<Sighting> sightings(chunks.size() * cameras.Count());
  int count = 0;
  cameras.ForEach([&](ecs::Entity camera, const RenderFrustumPlanes& frustum) {
    engine::ParallelFor(static_cast<int>(chunks.size()), kChunksPerWorkItem, [&](int i) {
      if (frustum.Intersect(chunks[i].Find<const RenderBoundsWorldChunk>()->aabb()) == Out) return;
      if (const std::optional<Batch> batch = BatchOf(chunks[i], singleton)) {
        // Each sighting claims its own slot. The order depends on the threads until the sort
        // below.
        sightings[ecs::AtomicAdd(count, 1) - 1] = {camera, *batch, &chunks[i]};
      }
    });
  });
  sightings.resize(count);
  std::sort(sightings.begin(), sightings.end());
  return sightings;
}

ecs::ScratchVector<CameraBatch> Group(std::span<const Sighting> sightings) {
  ecs::ScratchVector<CameraBatch> batches;
  for (auto first = sightings.begin(); first != sightings.end();) {
    // Batches 1, 1, 2 of one camera and batch 1 of the next give three groups. Unsorted input
    // would split a batch into several.
    const auto end = std::find_if(first, sightings.end(), [&](const Sighting& other) {
      return other.camera != first->camera || other.batch != first->batch;
    });
    batches.push_back({first->camera, first->batch, {first, end}});
    first = end;
  }
  return batches;
}

Visible CullingWithoutSort(std::span<const Sighting> sightings, const RenderFrustumPlanes& frustum) {
  Visible visible;
  for (const Sighting& sighting : sightings) {
    const ecs::Chunk& chunk = *sighting.chunk;
    const auto& tree = *chunk.Find<const RenderBoundsWorldChunk>();
    const auto boxes = chunk.Values<const RenderBoundsWorld>();
    // A chunk wholly in view needs no test by row.
    if (frustum.Intersect(tree.aabb()) == In) {
      visible.Add(chunk, 0, static_cast<int>(boxes.size()));
      continue;
    }
    ecs::ForEachRow(tree.Search(tree.aabb(), boxes), [&](int row) {
      // A box that is only partly in view counts as visible.
      if (frustum.Intersect(boxes[row].aabb) != Out) visible.Add(chunk, row, 1);
    });
  }
  return visible;
}

/// Nearest first.
Visible CullingWithSort(std::span<const Sighting> sightings, const RenderFrustumPlanes& frustum) {
  struct Entry {
    float distance;
    const ecs::Chunk* chunk;
    int row;

    auto operator<=>(const Entry&) const = default;
  };

  ecs::ScratchVector<Entry> entries;
  for (const auto& [chunk, firstRow, count] : CullingWithoutSort(sightings, frustum).runs) {
    const auto boxes = chunk->Values<const RenderBoundsWorld>();
    for (int row = firstRow; row < firstRow + count; ++row) {
      const float distance = -frustum.DepthOf(boxes[row].aabb.center());
      // NaN has no order, and std::sort needs one, so such an instance is not drawn at all.
      if (!std::isnan(distance)) entries.push_back({distance, chunk, row});
    }
  }
  // Equal distances fall back to chunk and row, so neighbours can still join into runs.
  std::sort(entries.begin(), entries.end());

  Visible visible;
  for (const Entry& entry : entries) visible.Add(*entry.chunk, entry.row, 1);
  return visible;
}

void Collect(std::span<CameraBatch> batches, const ecs::World& world) {
  engine::ParallelFor(static_cast<int>(batches.size()), kInnerloopBatchCount, [&](int i) {
    CameraBatch& batch = batches[i];
    // Queues after the last opaque one are sorted by depth, at the price of splitting runs.
    const auto cull = batch.value.renderQueue >= kFirstSortedQueue ? CullingWithSort : CullingWithoutSort;
    // Each work item writes to its own batch alone, so no lock is needed.
    batch.visible = cull(batch.sightings, world.Get<RenderFrustumPlanes>(batch.camera));
  });
}

void CopyConstants(const Visible& visible, const ecs::ComponentType& component, std::span<std::byte> to) {
  const RenderConstantLayout layout(component.size);
  int record = 0;
  // Copies, since row and left move on below.
  for (auto [chunk, row, left] : visible.runs) {
    const std::span<const std::byte> from = chunk->Bytes(component);
    while (left > 0) {
      // A copy stops where a draw's records are full, because OffsetOf places only its first
      // record. With 100 records a draw, a run of 150 from record 80 goes over as 20, 100 and 30.
      const int count = std::min(left, layout.recordsPerDraw - record % layout.recordsPerDraw);
      std::memcpy(&to[layout.OffsetOf(record)], &from[row * layout.stride], count * layout.stride);
      record += count;
      row += count;
      left -= count;
    }
  }
}

/// Writes the batches of one camera.
struct Command {
  /// Skips a batch whose constants find no room: it has entities that the frame began without, or nothing is mapped.
  void Write(const Batch& batch, const Visible& visible) const {
    if (visible.count == 0) return;
    RenderChunk record{batch.sharedDataIndex, batch.constantTypeIndex, 0, visible.count};
    if (const int type = batch.constantTypeIndex; type != RenderChunk::kNoConstants) {
      if (type >= std::ssize(constantBuffers)) return;
      const std::span<std::byte> room = constantBuffers[type].Write(visible.count, record.constantByteOffset);
      if (room.empty()) return;
      CopyConstants(visible, *singleton.constantComponents[type], room);
    }

    // Added only now that the constants are in place, so a skipped batch leaves neither record nor
    // matrices behind.
    records.push_back(record);
    for (const auto& [chunk, firstRow, count] : visible.runs) {
      // Same order as in CopyConstants, so the nth matrix and the nth constants belong to one
      // instance.
      for (const ecs::LocalToWorld& matrix : chunk->Values<const ecs::LocalToWorld>().subspan(firstRow, count)) {
        matrices.push_back({matrix.value});
      }
    }
  }

  const RenderSingleton& singleton;
  const ecs::Buffer<RenderConstantBuffer>& constantBuffers;
  ecs::Buffer<RenderChunk>& records;
  ecs::Buffer<RenderLocalToWorld>& matrices;
};

}  // namespace

void RenderInstanceCullingSystem::OnUpdate(ecs::Context& context) {
  if (!willCurrentFrameRender) return;
  const ecs::World& world = context.world;
  const RenderSingleton& singleton = world.Singleton<RenderSingleton>();
  // Culling reads these boxes, so they come first.
  groupToTransform_.ParallelForEachChunk([](const ecs::Chunk& chunk) { Transform(chunk); });

  ecs::ScratchVector<ecs::Chunk> chunks;
  groupToCulling_.ForEachChunk([&](const ecs::Chunk& chunk) { chunks.push_back(chunk); });
  const ecs::ScratchVector<Sighting> sightings = Culling(chunks, groupToCommand_, singleton);
  ecs::ScratchVector<CameraBatch> batches = Group(sightings);
  Collect(batches, world);

  groupToCommand_.ParallelForEach([&](ecs::Entity camera, const ecs::Buffer<RenderConstantBuffer>& constantBuffers,
                                      ecs::Buffer<RenderChunk>& records, ecs::Buffer<RenderLocalToWorld>& matrices) {
    records.clear();
    matrices.clear();
    const Command command{singleton, constantBuffers, records, matrices};
    for (const CameraBatch& batch : batches) {
      // Batches come in sorted order, so each camera's records are in ascending batch order.
      if (batch.camera == camera) command.Write(batch.value, batch.visible);
    }
  });
}

}  // namespace Nerq
