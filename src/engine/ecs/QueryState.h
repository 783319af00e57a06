#pragma once

#include <memory>
#include <vector>

#include "engine/ecs/Query.h"

namespace engine::ecs {

/// The matcher behind a Query. The world shows it each new archetype, so that reading it from jobs changes nothing.
class QueryState {
 public:
  static std::shared_ptr<QueryState> Create(World& world, const Term& term);
  QueryState(World& world, const Term& term);

  World& world() const { return world_; }
  std::uint32_t OrderVersion() const { return World::OrderVersion(archetypes_); }

  void Consider(Archetype& archetype);

  /// Visits the chunks that have a match, while `visit` answers true.
  void Walk(bool onlyChanged, FunctionRef<bool(const Chunk&)> visit) const;
  /// Forbids structural changes during `loop`, and afterwards forgets the changes it has seen.
  void RunLoop(FunctionRef<void()> loop);

 private:
  /// Rows that certainly, and that possibly, satisfy a term. They differ only while the toggles are unknown.
  struct Bounds {
    RowMask certain, possible;
  };

  void NoteTypes(const Term& term);
  bool Names(const ComponentType& type) const;
  Bounds Evaluate(const Term& term, const Archetype& archetype, Block* block) const;
  static Bounds RowsOn(const ComponentType& type, const Archetype& archetype, Block* block);
  bool HasChanged(Block& block) const;

  World& world_;
  const Term& term_;
  std::vector<const ComponentType*> named_, watched_;
  std::vector<Archetype*> archetypes_;
  std::vector<bool> dependsOnToggles_;
  std::uint32_t seenVersion_ = 0;
};

}  // namespace engine::ecs
