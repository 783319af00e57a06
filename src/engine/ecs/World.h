#pragma once

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/ecs/Archetype.h"

namespace engine::ecs {

class QueryState;

/// All entities and their components.
///
/// Lookups and toggles are safe inside jobs. The other changes are structural: they are made on the main thread outside
/// any query loop, or else through Commands, and they invalidate pointers to components. Whatever is asked of a null or
/// destroyed entity answers absent or does nothing.
class World {
 public:
  World();
  World(const World&) = delete;
  ~World();

  /// False once destroyed, even while cleanup components linger.
  bool Exists(Entity entity) const;

  /// Whether the component is there, switched on or off.
  template <class T>
  bool Has(Entity entity) const {
    return Has(entity, ComponentTypeOf<T>());
  }

  /// The component, switched on or off, or null. Ask for `const T` to read: a writable one counts as changed.
  template <class T>
  Access<T>* Find(Entity entity) {
    const Row row = RowOf(entity);
    Access<T>* values = row.block ? row.block->FindValues<T>() : nullptr;
    return values ? values + row.index * kRowStep<T> : nullptr;
  }
  template <class T>
  const Stored<T>* Find(Entity entity) const {
    return const_cast<World*>(this)->Find<const T>(entity);
  }

  /// As Find, but throws when the component is absent.
  template <class T>
  Access<T>& Get(Entity entity) {
    if (Access<T>* value = Find<T>(entity)) return *value;
    ThrowMissing(ComponentTypeOf<T>());
  }
  template <class T>
  const Stored<T>& Get(Entity entity) const {
    return const_cast<World*>(this)->Get<const T>(entity);
  }

  /// Whether the component is there and not switched off.
  template <class T>
  bool IsOn(Entity entity) const {
    return IsOn(entity, ComponentTypeOf<T>());
  }
  template <class T>
  void Switch(Entity entity, bool on) {
    static_assert(kKindOf<T>.Has(kToggle), "Only a toggle can be switched.");
    Switch(entity, ComponentTypeOf<T>(), on);
  }

  /// Whether a component that is not switched off has `T` as its `WriteGroup`.
  template <class T>
  bool IsClaimed(Entity entity) const {
    return IsClaimed(entity, ComponentTypeOf<T>());
  }

  /// The one entity that has `T` and is neither disabled nor a template; null when there is none.
  template <class T>
  Entity SingletonEntity() const {
    return SingletonEntity(ComponentTypeOf<T>());
  }
  template <class T>
  Access<T>* FindSingleton() {
    return Find<T>(SingletonEntity<T>());
  }
  template <class T>
  const Stored<T>* FindSingleton() const {
    return Find<T>(SingletonEntity<T>());
  }
  template <class T>
  Access<T>& Singleton() {
    return Get<T>(SingletonEntity<T>());
  }
  template <class T>
  const Stored<T>& Singleton() const {
    return Get<T>(SingletonEntity<T>());
  }

  template <class... Components>
  Entity Create(Components... components) {
    return CreateFrom(std::array<ComponentValue, sizeof...(Components)>{ValueOf(components)...});
  }
  /// Copies an entity with its linked group, and points entity fields within the group at the copies.
  Entity Instantiate(Entity original);
  /// Destroys an entity with its linked group. Children that are not linked live on.
  void Destroy(Entity entity);
  void Destroy(std::span<const Entity> entities);
  /// Adds or removes Disabled on an entity and its linked group.
  void SetEnabled(Entity entity, bool enabled);

  /// Adds a component, switched on, or overwrites the value of one that is there.
  template <class T>
  void Add(Entity entity, T value) {
    AddFrom(entity, std::array{ValueOf(value)});
  }
  /// Adds a default component unless one is there, and returns it; null only for a dead entity.
  template <class T>
  Access<T>* Add(Entity entity) {
    if (!Has<T>(entity)) Add(entity, Stored<T>());
    return Find<T>(entity);
  }
  /// Overwrites a component, if it is there.
  template <class T>
  void Set(Entity entity, T value) {
    SetFrom(entity, ValueOf(value));
  }
  template <class T>
  void Remove(Entity entity) {
    Remove(entity, ComponentTypeOf<T>());
  }

  /// Differs from any earlier answer, and from 0, once an entity with `T` has come, gone or moved to another chunk.
  template <class T>
  std::uint32_t OrderVersion() const {
    return OrderVersion(ArchetypesWith(ComponentTypeOf<T>()));
  }

  /// Each value of a shared component that is in use, also by hidden entities.
  template <class T>
  std::vector<T> SharedValues() const {
    std::vector<T> distinct;
    for (const Archetype* archetype : ArchetypesWith(ComponentTypeOf<T>())) {
      for (Block* block : archetype->blocks()) {
        const T& value = *block->FindValues<const T>();
        if (std::ranges::find(distinct, value) == distinct.end()) distinct.push_back(value);
      }
    }
    return distinct;
  }

  /// The forms for callers that know the types only at run time.
  Entity CreateFrom(std::span<const ComponentValue> values);
  void AddFrom(Entity entity, std::span<const ComponentValue> values);
  void SetFrom(Entity entity, ComponentValue value);
  void Remove(Entity entity, const ComponentType& type);
  bool Has(Entity entity, const ComponentType& type) const;
  bool IsOn(Entity entity, const ComponentType& type) const;
  void Switch(Entity entity, const ComponentType& type, bool on);
  Entity SingletonEntity(const ComponentType& type) const;

 private:
  friend class QueryState;

  struct Slot {
    Block* block = nullptr;
    int row = 0;
    std::uint32_t generation = 1;
  };

  Row RowOf(Entity entity) const {
    if (static_cast<std::size_t>(entity.index) >= slots_.size()) return {};
    const Slot& slot = slots_[entity.index];
    return slot.generation == entity.generation ? Row{slot.block, slot.row} : Row{};
  }

  [[noreturn]] static void ThrowMissing(const ComponentType& type);
  static std::uint32_t OrderVersion(std::span<Archetype* const> archetypes);
  std::span<Archetype* const> ArchetypesWith(const ComponentType& type) const { return archetypesByType_[type.id]; }
  bool IsClaimed(Entity entity, const ComponentType& type) const;
  void CheckStructureMayChange() const;

  Archetype& ArchetypeOf(std::vector<const ComponentType*> types);
  Archetype& Neighbour(Archetype& archetype, const ComponentType& addedOrRemoved);
  Archetype& Extended(Archetype& archetype, std::span<const ComponentValue> values);
  Archetype& ArchetypeOfInstances(Archetype& archetype);
  Archetype& ArchetypeOfRemains(Archetype& archetype);

  Entity NewEntity();
  void Place(Entity entity, Row row);
  void Vacate(Row row);
  void Move(Entity entity, Archetype& to, std::span<const ComponentValue> values = {});
  void MoveRemains(Entity entity, Archetype& to);
  Entity CopyOne(Entity original);
  Entity CopyGroup(Entity root, const Buffer<LinkedEntity>& group);
  void VisitEntityFields(Entity entity, EntityVisitor visit);

  std::vector<Slot> slots_;
  std::vector<int> freeSlots_;
  BlockPool pool_;
  std::vector<std::unique_ptr<Archetype>> archetypes_;
  std::map<std::vector<const ComponentType*>, Archetype*> archetypesByTypes_;
  std::array<std::vector<Archetype*>, kMaxComponentTypes> archetypesByType_;
  std::vector<std::weak_ptr<QueryState>> queries_;
  std::atomic<int> runningLoops_ = 0;
  std::vector<std::pair<Entity, Entity>> copies_;
  // Last, because making them needs the members above.
  Archetype* empty_;
  /// Holds nothing: a destroyed entity that arrives here has no cleanup component left.
  Archetype* gone_;
};

}  // namespace engine::ecs
