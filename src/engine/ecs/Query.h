#pragma once

#include <memory>
#include <vector>

#include "engine/core/FunctionRef.h"
#include "engine/ecs/Chunk.h"
#include "engine/ecs/Terms.h"
#include "engine/ecs/World.h"

namespace engine::ecs {

/// What every Query can do. Entities come in a repeatable order: by archetype, chunk and row.
class BasicQuery {
 public:
  using ChunkBody = FunctionRef<void(const Chunk&)>;

  /// Chunk::ForEach says which parameters `body` may have. Serial loops may also run inside a job.
  template <class Body>
  void ForEach(const Body& body) const {
    ForEachChunk([&body](const Chunk& chunk) { chunk.ForEach(body); });
  }
  /// Runs on all workers and returns when they are done. Which entities match is settled before it starts.
  template <class Body>
  void ParallelForEach(const Body& body) const {
    ParallelForEachSlice([&body](const Chunk& chunk) { chunk.ForEach(body); });
  }
  void ForEachChunk(ChunkBody body) const;
  void ParallelForEachChunk(ChunkBody body) const;

  /// These take no notice of a Changed term.
  bool IsEmpty() const { return !First(); }
  int Count() const;
  /// Null when nothing matches.
  Entity First() const;
  std::vector<Entity> Entities() const;

  /// Differs from any earlier answer, and from 0, once an entity has come, gone or moved. Toggles do not count.
  std::uint32_t OrderVersion() const;

  template <class T>
  void AddToAll(const T& value) const {
    for (Entity entity : Entities()) world().Add(entity, value);
  }
  template <class T>
  void RemoveFromAll() const {
    for (Entity entity : Entities()) world().Remove<T>(entity);
  }
  template <class T>
  void SwitchAll(bool on) const {
    ForEach([&, &world = world()](Entity entity) { world.Switch<T>(entity, on); });
  }
  void DestroyAll() const;

 protected:
  explicit BasicQuery(const Term& term);
  ~BasicQuery();

 private:
  World& world() const;
  /// Splits chunks where there are too few of them to keep all workers busy.
  void ParallelForEachSlice(ChunkBody body) const;

  std::shared_ptr<QueryState> state_;
};

/// The entities of the engine's world for which all terms hold (see Terms.h). Keep it as a member: making one is slow.
template <class... Terms>
class Query : public BasicQuery {
 public:
  Query() : BasicQuery(kTerm<All<Terms...>>) {}
};

}  // namespace engine::ecs
