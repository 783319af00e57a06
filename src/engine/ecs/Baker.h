#pragma once

#include <vector>

#include "engine/ecs/ComponentType.h"

namespace engine::ecs {

/// A component's value outside any world.
class ComponentBox {
 public:
  explicit ComponentBox(const ComponentType& type);
  ComponentBox(const ComponentBox& other);
  ComponentBox(ComponentBox&&) noexcept = default;
  ~ComponentBox();

  ComponentValue value() const { return {type_, memory_.get()}; }

  bool isOn = true;

 private:
  const ComponentType* type_;
  std::unique_ptr<std::byte[]> memory_;
};

/// Entities as content describes them. Entity fields hold placeholders, whose index is a position in this list.
using BakedEntities = std::vector<std::vector<ComponentBox>>;

/// What an authoring record's `void Bake(ecs::Baker&) const` fills in: one entity of a scene or template. By then every
/// object has its transforms, Parent, Child and plain components. Throwing `Error` refuses the content, with file and
/// line.
class Baker {
 public:
  Baker(BakedEntities& entities, Entity entity) : entities_(entities), entity_(entity) {}

  /// A placeholder, for a component's `kEntityFields`.
  Entity entity() const { return entity_; }
  /// The baker of another entity of the same scene or template.
  [[nodiscard]] Baker For(Entity other) const;

  /// Adds a component, or overwrites it.
  template <class T>
  void Add(T value) const {
    *static_cast<T*>(FindOrAdd(*ValueOf(value).type).value().value) = std::move(value);
  }
  /// Adds a default component unless one is there, and returns it.
  template <class T>
  Stored<T>& Add() const {
    return *static_cast<Stored<T>*>(FindOrAdd(ComponentTypeOf<T>()).value().value);
  }
  /// The same, for a toggle that starts switched off.
  template <class T>
  Stored<T>& AddSwitchedOff() const {
    static_assert(kKindOf<T>.Has(kToggle), "Only a toggle can be switched.");
    FindOrAdd(ComponentTypeOf<T>()).isOn = false;
    return Add<T>();
  }
  template <class T>
  Stored<T>* Find() const {
    const ComponentBox* box = Find(ComponentTypeOf<T>());
    return box ? static_cast<Stored<T>*>(box->value().value) : nullptr;
  }
  template <class T>
  void Remove() const {
    Remove(ComponentTypeOf<T>());
  }

  void Remove(const ComponentType& type) const;
  ComponentBox* Find(const ComponentType& type) const;
  ComponentBox& FindOrAdd(const ComponentType& type) const;

 private:
  BakedEntities& entities_;
  Entity entity_;
};

}  // namespace engine::ecs
