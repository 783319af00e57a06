/*
 * Runs loops over the entities that match a query, on the calling thread or spread over the
 * workers. QueryState finds the matching chunks. The ForEach family goes through its RunLoop and
 * honours Changed terms, while Count, First and Entities walk directly, so they neither heed nor
 * use up changes.
 */
#include "engine/ecs/Query.h"

#include "engine/core/Engine.h"
#include "engine/core/Jobs.h"
#include "engine/ecs/QueryState.h"
#include "engine/ecs/Scratch.h"

namespace engine::ecs {
namespace {

/// Up to this many entities, waking the workers costs more than it saves.
constexpr int kInlineEntities = 48;
constexpr int kSliceRows = 32;
constexpr int kEnoughBatchesPerWorker = 16;

// Collects the chunks before any body runs, so that the parallel loops can hand them out by index.
ScratchVector<Chunk> ChangedChunks(const QueryState& state) {
  ScratchVector<Chunk> chunks;
  state.Walk(true, [&](const Chunk& chunk) {
    chunks.push_back(chunk);
    return true;
  });
  return chunks;
}

ScratchVector<Chunk> Sliced(std::span<const Chunk> chunks) {
  ScratchVector<Chunk> slices;
  for (const Chunk& chunk : chunks) {
    for (int begin = 0; begin < std::ssize(chunk.entities()); begin += kSliceRows) {
      // A chunk of 40 rows is cut at 0 and 32, and a slice in which no row matches is dropped.
      if (const Chunk slice = chunk.Slice(begin, begin + kSliceRows); slice.matches()) slices.push_back(slice);
    }
  }
  return slices;
}

void RunInParallel(std::span<const Chunk> chunks, BasicQuery::ChunkBody body) {
  if (chunks.empty()) return;
  const int count = static_cast<int>(chunks.size());
  // The last chunk's first match index plus its own matches is the total: 40 before it and 8 in it
  // make 48, which still runs as a single batch.
  const bool isSmall = chunks.back().firstMatchIndex() + chunks.back().matchCount() <= kInlineEntities;
  ParallelFor(count, isSmall ? count : 1, [&](int index) { body(chunks[index]); });
}

}  // namespace

BasicQuery::BasicQuery(const Term& term) : state_(QueryState::Create(Get<World>(), term)) {}

BasicQuery::~BasicQuery() = default;

World& BasicQuery::world() const { return state_->world(); }

void BasicQuery::ForEachChunk(ChunkBody body) const {
  state_->RunLoop([&] {
    state_->Walk(true, [body](const Chunk& chunk) {
      body(chunk);
      return true;
    });
  });
}

void BasicQuery::ParallelForEachChunk(ChunkBody body) const {
  state_->RunLoop([&] { RunInParallel(ChangedChunks(*state_), body); });
}

void BasicQuery::ParallelForEachSlice(ChunkBody body) const {
  state_->RunLoop([&] {
    ScratchVector<Chunk> chunks = ChangedChunks(*state_);
    // With 8 workers, fewer than 128 chunks get sliced. A single worker gains nothing from smaller
    // pieces.
    if (WorkerCount() > 1 && std::ssize(chunks) < WorkerCount() * kEnoughBatchesPerWorker) chunks = Sliced(chunks);
    RunInParallel(chunks, body);
  });
}

int BasicQuery::Count() const {
  int count = 0;
  state_->Walk(false, [&](const Chunk& chunk) {
    count += chunk.matchCount();
    return true;
  });
  return count;
}

Entity BasicQuery::First() const {
  Entity first;
  state_->Walk(false, [&](const Chunk& chunk) {
    chunk.ForEach([&](Entity entity) { first = first ? first : entity; });
    // Walk visits only chunks with a match, so the first one is enough.
    return false;
  });
  return first;
}

std::vector<Entity> BasicQuery::Entities() const {
  std::vector<Entity> entities;
  state_->Walk(false, [&](const Chunk& chunk) {
    chunk.ForEach([&](Entity entity) { entities.push_back(entity); });
    return true;
  });
  return entities;
}

std::uint32_t BasicQuery::OrderVersion() const { return state_->OrderVersion(); }

// The entities are gathered into a list first, so nothing is destroyed while the walk is still
// going through the blocks.
void BasicQuery::DestroyAll() const { world().Destroy(Entities()); }

}  // namespace engine::ecs
