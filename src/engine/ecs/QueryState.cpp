/*
 * Decides which archetypes, blocks and rows a query's term matches. Consider settles once per
 * archetype what its types alone can tell, and Walk evaluates the term again per block only where
 * toggles matter. For Changed terms, RunLoop remembers the version up to which changes were seen,
 * and Walk skips blocks with nothing newer.
 */
#include "engine/ecs/QueryState.h"

#include <algorithm>

#include "engine/core/ScopeExit.h"

namespace engine::ecs {
namespace {

constexpr RowMask kEveryRow = FirstRows(kChunkCapacity);

bool IsNewer(std::uint32_t version, std::uint32_t seen) {
  // The signed difference survives wrap-around: version 2 is newer than 0xFFFFFFFE, as the
  // difference is 4. A seen version of 0 makes everything new.
  return seen == 0 || static_cast<std::int32_t>(version - seen) > 0;
}

}  // namespace

std::shared_ptr<QueryState> QueryState::Create(World& world, const Term& term) {
  auto state = std::make_shared<QueryState>(world, term);
  std::erase_if(world.queries_, [](const auto& query) { return query.expired(); });
  world.queries_.push_back(state);
  return state;
}

QueryState::QueryState(World& world, const Term& term) : world_(world), term_(term) {
  // Must come before Consider, which asks Names whether the term mentions the hiding types.
  NoteTypes(term);
  for (const auto& archetype : world.archetypes_) Consider(*archetype);
}

void QueryState::Consider(Archetype& archetype) {
  for (const ComponentType* hiding : {&ComponentTypeOf<Disabled>(), &ComponentTypeOf<IsTemplate>()}) {
    if (archetype.Has(*hiding) && !Names(*hiding)) return;
  }
  // Without a block the state of toggles is unknown, so the bounds tell three cases apart: no row
  // can match, all rows do, or it depends on the toggles.
  const Bounds bounds = Evaluate(term_, archetype, nullptr);
  if (!bounds.possible) return;
  archetypes_.push_back(&archetype);
  dependsOnToggles_.push_back(!bounds.certain);
}

void QueryState::Walk(bool onlyChanged, FunctionRef<bool(const Chunk&)> visit) const {
  int chunkIndex = -1;
  int matchCount = 0;
  for (std::size_t i = 0; i < archetypes_.size(); ++i) {
    for (Block* block : archetypes_[i]->blocks()) {
      // Counts skipped blocks too, so a chunk's index does not depend on what changed. The match
      // count covers visited chunks only.
      ++chunkIndex;
      if (onlyChanged && !watched_.empty() && !HasChanged(*block)) continue;
      // Also cuts off the bits beyond the block's rows, which a negated term would leave set.
      RowMask matches = FirstRows(block->count);
      if (dependsOnToggles_[i]) matches &= Evaluate(term_, *archetypes_[i], block).certain;
      if (!matches) continue;
      const Chunk chunk(*block, matches, chunkIndex, matchCount);
      matchCount += chunk.matchCount();
      if (!visit(chunk)) return;
    }
  }
}

void QueryState::RunLoop(FunctionRef<void()> loop) {
  ++world_.runningLoops_;
  // Also runs when the loop throws. The seen version then stays as it was, and the same changes
  // are offered again.
  const ScopeExit leave([this] { --world_.runningLoops_; });
  loop();
  // Takes the old value and moves the world on: after 7 is seen, a stamp of 7 is old and one of 8
  // is new.
  if (!watched_.empty()) seenVersion_ = world_.pool_.changeVersion++;
}

void QueryState::NoteTypes(const Term& term) {
  if (term.type) named_.push_back(&term.type());
  for (const Term& part : term.parts()) {
    if (term.operation == Term::Operation::Changed) watched_.push_back(&part.type());
    NoteTypes(part);
  }
}

bool QueryState::Names(const ComponentType& type) const { return std::ranges::find(named_, &type) != named_.end(); }

QueryState::Bounds QueryState::Evaluate(const Term& term, const Archetype& archetype, Block* block) const {
  Bounds bounds{kEveryRow, kEveryRow};
  const auto require = [&bounds](Bounds part) {
    bounds = {bounds.certain & part.certain, bounds.possible & part.possible};
  };
  // The bounds swap sides: rows that certainly fail are those that could not possibly hold.
  const auto negated = [](Bounds part) { return Bounds{~part.possible, ~part.certain}; };

  switch (term.operation) {
    case Term::Operation::On:
      return RowsOn(term.type(), archetype, block);
    case Term::Operation::All:
      for (const Term& part : term.parts()) require(Evaluate(part, archetype, block));
      break;
    case Term::Operation::Any:
    // Both gather the rows where no part holds, and Any is the opposite of that. An Any without
    // parts therefore matches nothing.
    case Term::Operation::None:
      for (const Term& part : term.parts()) require(negated(Evaluate(part, archetype, block)));
      if (term.operation == Term::Operation::Any) return negated(bounds);
      break;
    case Term::Operation::Present:
      for (const Term& part : term.parts()) {
        // Looks at the archetype alone, so a component that is switched off still counts as
        // present.
        if (!archetype.Has(part.type())) return {};
      }
      break;
    case Term::Operation::Unclaimed:
      for (const ComponentType* claimed = &term.firstPart->type(); const ComponentType* type : archetype.types()) {
        // A row is ruled out where a type of the same write group is on and the query does not
        // name it.
        if (type->writeGroup == claimed && !Names(*type)) require(negated(RowsOn(*type, archetype, block)));
      }
      break;
    // Restricts no rows here, because changes are tracked per block and tested by HasChanged.
    case Term::Operation::Changed:
      break;
  }
  return bounds;
}

QueryState::Bounds QueryState::RowsOn(const ComponentType& type, const Archetype& archetype, Block* block) {
  if (!archetype.Has(type)) return {};
  if (!type.kind.Has(kToggle)) return {kEveryRow, kEveryRow};
  if (!block) return {0, kEveryRow};
  const RowMask on = block->FindColumn(type)->rowsOn();
  return {on, on};
}

bool QueryState::HasChanged(Block& block) const {
  // A newer membership version is enough by itself, even if no watched column was written. A
  // watched type that the block lacks is passed over.
  return IsNewer(block.membershipVersion, seenVersion_) ||
         std::ranges::any_of(watched_, [&](const ComponentType* type) {
           const Column* column = block.FindColumn(*type);
           return column && IsNewer(column->changeVersion(), seenVersion_);
         });
}

}  // namespace engine::ecs
