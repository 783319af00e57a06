/*
 * Stores entities as rows grouped by archetype, the exact set of their component types. A slot for
 * each entity index records its current row and generation, and lookups go through it. Adding or
 * removing components finds the target archetype, inserts a row there, updates the slot and then
 * vacates the old row. Destroying uses the same path, except that an entity left with no cleanup
 * components gives up its slot for reuse. Structural changes are refused while a query's loop
 * runs.
 */
#include "engine/ecs/World.h"

#include "engine/core/Error.h"
#include "engine/ecs/QueryState.h"

namespace engine::ecs {
namespace {

/// Marks what remains of a destroyed entity: its cleanup components.
struct Destroyed {};

bool IsHidden(const Archetype& archetype) {
  return archetype.Has(ComponentTypeOf<Disabled>()) || archetype.Has(ComponentTypeOf<IsTemplate>());
}

}  // namespace

// Creation extends the archetype without components. The one that holds just the Destroyed mark
// stands for entities with nothing left, and MoveRemains frees their slots instead of storing them
// there.
World::World() : empty_(&ArchetypeOf({})), gone_(&ArchetypeOf({&ComponentTypeOf<Destroyed>()})) {}

World::~World() = default;

// A destroyed entity keeps a row while its cleanup components remain, so having a row is not
// enough.
bool World::Exists(Entity entity) const { return RowOf(entity).block && !Has<Destroyed>(entity); }

bool World::Has(Entity entity, const ComponentType& type) const {
  const Row row = RowOf(entity);
  return row.block && row.block->archetype->Has(type);
}

bool World::IsOn(Entity entity, const ComponentType& type) const {
  const Row row = RowOf(entity);
  const Column* column = row.block ? row.block->FindColumn(type) : nullptr;
  return column && column->IsOn(row.index);
}

void World::Switch(Entity entity, const ComponentType& type, bool on) {
  const Row row = RowOf(entity);
  if (Column* column = row.block ? row.block->FindColumn(type) : nullptr) column->Switch(row.index, on);
}

bool World::IsClaimed(Entity entity, const ComponentType& type) const {
  const Row row = RowOf(entity);
  // A claiming component that is switched off does not count, which hands the computation back.
  return row.block && std::ranges::any_of(row.block->archetype->types(), [&](const ComponentType* other) {
           return other->writeGroup == &type && IsOn(entity, *other);
         });
}

Entity World::SingletonEntity(const ComponentType& type) const {
  for (const Archetype* archetype : ArchetypesWith(type)) {
    // Takes the first entity of the first visible archetype that has blocks, without checking that
    // it is the only one. This relies on a listed block holding at least one entity.
    if (!archetype->blocks().empty() && !IsHidden(*archetype)) return archetype->blocks().front()->entities[0];
  }
  return {};
}

Entity World::CreateFrom(std::span<const ComponentValue> values) {
  CheckStructureMayChange();
  const Entity entity = NewEntity();
  Place(entity, Extended(*empty_, values).Insert(entity, {}, Archetype::Transfer::Move, values));
  return entity;
}

Entity World::Instantiate(Entity original) {
  CheckStructureMayChange();
  if (!Exists(original)) return {};
  // An original with linked entities is copied together with them; otherwise it is copied alone.
  const auto* group = Find<const LinkedEntity>(original);
  return group ? CopyGroup(original, *group) : CopyOne(original);
}

void World::Destroy(Entity entity) {
  CheckStructureMayChange();
  const Row row = RowOf(entity);
  if (!row.block) return;
  Buffer<LinkedEntity> group;
  // The group is taken out before the row goes, since the buffer would otherwise be lost with it.
  // If the group names the root itself, the nested call finds either no row or remains that are
  // already in their final archetype, and stops.
  if (auto* linked = Find<LinkedEntity>(entity)) group = std::move(*linked);
  MoveRemains(entity, ArchetypeOfRemains(*row.block->archetype));
  for (const LinkedEntity& member : group) Destroy(member.entity);
}

void World::Destroy(std::span<const Entity> entities) {
  for (Entity entity : entities) Destroy(entity);
}

void World::SetEnabled(Entity entity, bool enabled) {
  const auto setOne = [&](Entity member) { enabled ? Remove<Disabled>(member) : Add(member, Disabled{}); };
  // The root changes first, because that moves its row and a buffer looked up earlier would be out
  // of reach.
  setOne(entity);
  if (const auto* group = Find<const LinkedEntity>(entity)) {
    // The buffer moves with the root's row, but its elements stay where they are.
    for (const LinkedEntity& member : std::span(*group)) setOne(member.entity);
  }
}

void World::AddFrom(Entity entity, std::span<const ComponentValue> values) {
  CheckStructureMayChange();
  if (!Exists(entity)) return;
  Archetype& from = *RowOf(entity).block->archetype;
  // New types require a move, which carries the values along. If the entity already has them all,
  // its archetype stays the same and the values are set one by one.
  if (Archetype& to = Extended(from, values); &to != &from) return Move(entity, to, values);
  for (const ComponentValue& value : values) SetFrom(entity, value);
}

void World::SetFrom(Entity entity, ComponentValue value) {
  const ComponentType& type = *value.type;
  const Row row = RowOf(entity);
  void* stored = row.block ? Archetype::ValueAt(row, type) : nullptr;
  if (!stored) return;
  if (type.kind.Has(kShared)) {
    CheckStructureMayChange();
    // A different shared value is not written in place; the entity is inserted again in the same
    // archetype with the new value. An equal one costs nothing and needs no move.
    if (!type.equals(stored, value.value)) Move(entity, *row.block->archetype, {&value, 1});
    return;
  }
  // The old value is destroyed before the new one is built in its memory. The caller's value is
  // moved from, and the caller still has to destroy it.
  type.Destroy(stored);
  type.MoveConstruct(stored, value.value);
  row.block->FindColumn(type)->MarkChanged(pool_.changeVersion);
}

void World::Remove(Entity entity, const ComponentType& type) {
  CheckStructureMayChange();
  // Going through MoveRemains matters for a destroyed entity: when its last cleanup component is
  // removed, only the mark is left and the slot is freed.
  if (Has(entity, type)) MoveRemains(entity, Neighbour(*RowOf(entity).block->archetype, type));
}

void World::ThrowMissing(const ComponentType& type) { throw Error("the entity has no {}", type.name()); }

std::uint32_t World::OrderVersion(std::span<Archetype* const> archetypes) {
  // The count starts at 1, so even an empty list gives a version other than 0.
  std::uint32_t version = 1;
  for (const Archetype* archetype : archetypes) version += archetype->membershipChanges();
  return version;
}

void World::CheckStructureMayChange() const {
  if (runningLoops_.load(std::memory_order_relaxed) > 0) {
    throw Error("entities cannot change their structure inside a query's loop; use deferred commands");
  }
}

Archetype& World::ArchetypeOf(std::vector<const ComponentType*> types) {
  // Sorting gives each set of types a single key, so A with B and B with A lead to the same
  // archetype.
  std::ranges::sort(types, {}, &ComponentType::id);
  Archetype*& archetype = archetypesByTypes_[types];
  if (archetype) return *archetype;

  archetype = archetypes_.emplace_back(std::make_unique<Archetype>(std::move(types), pool_)).get();
  for (const ComponentType* type : archetype->types()) archetypesByType_[type->id].push_back(archetype);
  // Live queries must be shown the archetype now, as they keep their own lists of matches. Queries
  // that are gone fail to lock and are passed over.
  for (const auto& weakQuery : queries_) {
    if (const auto query = weakQuery.lock()) query->Consider(*archetype);
  }
  return *archetype;
}

Archetype& World::Neighbour(Archetype& archetype, const ComponentType& addedOrRemoved) {
  // The neighbour is remembered under the type that differs, so repeated additions and removals
  // skip the search by type list.
  for (const auto& [type, neighbour] : archetype.neighbours_) {
    if (type == &addedOrRemoved) return *neighbour;
  }
  auto types = archetype.types();
  // One function serves both directions: from A with B, the type B leads to A alone, and from A
  // alone it leads to A with B.
  if (std::erase(types, &addedOrRemoved) == 0) types.push_back(&addedOrRemoved);
  return *archetype.neighbours_.emplace_back(&addedOrRemoved, &ArchetypeOf(std::move(types))).second;
}

Archetype& World::Extended(Archetype& archetype, std::span<const ComponentValue> values) {
  // A single value can use the remembered neighbours. Several are added to the list at once, so no
  // archetypes are made for the steps in between, and a type named twice enters once.
  if (values.size() == 1) return archetype.Has(*values[0].type) ? archetype : Neighbour(archetype, *values[0].type);
  auto types = archetype.types();
  for (const ComponentValue& value : values) {
    if (std::ranges::find(types, value.type) == types.end()) types.push_back(value.type);
  }
  return ArchetypeOf(std::move(types));
}

Archetype& World::ArchetypeOfInstances(Archetype& archetype) {
  if (!archetype.ofInstances_) {
    auto types = archetype.types();
    // Copies lose the template tag, so they are not hidden by it, and take no cleanup components.
    // A Disabled tag is kept, so the copy of a disabled entity is disabled too.
    std::erase_if(types, [](const ComponentType* type) {
      return type == &ComponentTypeOf<IsTemplate>() || type->kind.Has(kCleanup);
    });
    archetype.ofInstances_ = &ArchetypeOf(std::move(types));
  }
  return *archetype.ofInstances_;
}

Archetype& World::ArchetypeOfRemains(Archetype& archetype) {
  if (!archetype.ofRemains_) {
    auto types = archetype.types();
    // Only cleanup components outlive destruction. Without them the list holds just the mark,
    // which yields the same archetype as gone_.
    std::erase_if(types, [](const ComponentType* type) { return !type->kind.Has(kCleanup); });
    types.push_back(&ComponentTypeOf<Destroyed>());
    archetype.ofRemains_ = &ArchetypeOf(std::move(types));
  }
  return *archetype.ofRemains_;
}

Entity World::NewEntity() {
  // The braces evaluate from left to right, so the size is read before the slot is appended and
  // equals the new slot's index.
  if (freeSlots_.empty()) return {static_cast<int>(slots_.size()), slots_.emplace_back().generation};
  const int index = freeSlots_.back();
  freeSlots_.pop_back();
  return {index, slots_[index].generation};
}

void World::Place(Entity entity, Row row) { slots_[entity.index] = {row.block, row.index, entity.generation}; }

void World::Vacate(Row row) {
  // Erasing may fill the gap with another entity, which is returned. Its slot must then point to
  // this row, or lookups would go to its old place.
  if (const Entity moved = row.block->archetype->Erase(row)) Place(moved, row);
}

void World::Move(Entity entity, Archetype& to, std::span<const ComponentValue> values) {
  const Row from = RowOf(entity);
  // The insertion takes its values from the old row, so that row is vacated last. The slot is also
  // set before that, because within one archetype vacating may shift the new row, and its
  // correction must not be overwritten.
  Place(entity, to.Insert(entity, from, Archetype::Transfer::Move, values));
  Vacate(from);
}

void World::MoveRemains(Entity entity, Archetype& to) {
  const Row from = RowOf(entity);
  if (&to == from.block->archetype) return;
  if (&to != gone_) return Move(entity, to);
  // Raising the generation keeps old handles from matching the slot's next owner. If index 7 had
  // generation 3, the slot now holds 4, and the next entity made there is 7 with generation 4.
  slots_[entity.index] = {.generation = entity.generation + 1};
  freeSlots_.push_back(entity.index);
  Vacate(from);
}

Entity World::CopyOne(Entity original) {
  const Row from = RowOf(original);
  const Entity copy = NewEntity();
  Place(copy, ArchetypeOfInstances(*from.block->archetype).Insert(copy, from, Archetype::Transfer::Copy, {}));
  return copy;
}

Entity World::CopyGroup(Entity root, const Buffer<LinkedEntity>& group) {
  // The root's pair goes in first, since the last line returns the front copy as the new root.
  copies_.assign({{root, CopyOne(root)}});
  for (const auto& [member] : group) {
    // The root may be listed in its own group and must not be copied twice; members that no longer
    // exist are left out.
    if (member != root && Exists(member)) copies_.emplace_back(member, CopyOne(member));
  }
  const auto redirect = [this](Entity& field) {
    // A reference to a copied entity is turned to its copy, while one that points outside the
    // group is kept.
    const auto pair = std::ranges::find(copies_, field, &std::pair<Entity, Entity>::first);
    if (pair != copies_.end()) field = pair->second;
  };
  // The redirection waits until the whole group is copied, as a member may refer to one that comes
  // later in the list.
  for (const auto& [original, copy] : copies_) VisitEntityFields(copy, redirect);
  return copies_.front().second;
}

void World::VisitEntityFields(Entity entity, EntityVisitor visit) {
  const Row row = RowOf(entity);
  // The entity must have a row here, which holds for the fresh copies it is called with.
  for (const ComponentType* type : row.block->archetype->types()) {
    if (type->visitEntities) type->visitEntities(Archetype::ValueAt(row, *type), visit);
  }
}

}  // namespace engine::ecs
