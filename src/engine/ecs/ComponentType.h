#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/FunctionRef.h"
#include "engine/ecs/Component.h"

namespace engine::ecs {

inline constexpr int kMaxComponentTypes = 512;

using EntityVisitor = FunctionRef<void(Entity&)>;

/// What the world must know to store a component without knowing its C++ type.
struct ComponentType {
  const std::type_info* info;
  Flags<Kind> kind;
  /// Of the stored value, which for a buffer is the Buffer; 0 for a tag.
  int size;
  /// Dense, and given in order of first use, so never stored or shown.
  int id;
  const ComponentType* writeGroup = nullptr;
  void (*construct)(void* value) = nullptr;
  /// These three are null where copying the bytes will do.
  void (*copy)(void* to, const void* from) = nullptr;
  void (*move)(void* to, void* from) = nullptr;
  void (*destroy)(void* value) = nullptr;
  bool (*equals)(const void* a, const void* b) = nullptr;
  void (*visitEntities)(void* value, EntityVisitor visit) = nullptr;

  std::string name() const;

  void CopyConstruct(void* to, const void* from) const { copy ? copy(to, from) : void(std::memcpy(to, from, size)); }
  void MoveConstruct(void* to, void* from) const { move ? move(to, from) : void(std::memcpy(to, from, size)); }
  void Destroy(void* value) const {
    if (destroy) destroy(value);
  }
};

/// A component's value on its way into the world, which moves from it.
struct ComponentValue {
  const ComponentType* type;
  void* value;
};

namespace detail {

template <class T>
struct Record {
  using Type = T;
};
template <class T>
struct Record<Buffer<T>> : Record<T> {};

template <class T>
inline constexpr Flags<Kind> kKindOf{};
template <class T>
  requires requires { T::kKind; }
inline constexpr Flags<Kind> kKindOf<T> = T::kKind;

}  // namespace detail

/// A component may be named as `T`, `const T` or, for a buffer, `Buffer<T>`. This is its plain record.
template <class T>
using RecordOf = typename detail::Record<std::remove_const_t<T>>::Type;

template <class T>
inline constexpr Flags<Kind> kKindOf = detail::kKindOf<RecordOf<T>>;

/// What an entity stores for a component: the record, or a Buffer of them.
template <class T>
using Stored = std::conditional_t<kKindOf<T>.Has(kBuffer), Buffer<RecordOf<T>>, RecordOf<T>>;

template <class T>
inline constexpr bool kIsReadOnly = std::is_const_v<T> || kKindOf<T>.Has(kShared);

/// What a lookup of `T` refers to.
template <class T>
using Access = std::conditional_t<kIsReadOnly<T>, const Stored<T>, Stored<T>>;

/// 1 where each entity has a value of its own, 0 where all rows of a chunk read the same one.
template <class T>
inline constexpr int kRowStep = !kKindOf<T>.HasAny(kShared | kPerChunk) && !std::is_empty_v<Stored<T>>;

template <class T>
const ComponentType& ComponentTypeOf();

namespace detail {

int NextComponentId();
[[noreturn]] void ThrowNotCopyable(const std::type_info& info);

template <class T>
void VisitEntityFields(T& record, EntityVisitor visit) {
  for (Entity T::*field : T::kEntityFields) visit(record.*field);
}

template <class T>
void VisitEntityFields(Buffer<T>& buffer, EntityVisitor visit) {
  for (T& record : buffer) VisitEntityFields(record, visit);
}

template <class T>
[[gnu::cold, gnu::noinline]] ComponentType MakeType() {
  using Value = Stored<T>;
  static_assert(alignof(Value) <= alignof(std::max_align_t));
  ComponentType type{&typeid(T), kKindOf<T>, std::is_empty_v<Value> ? 0 : int{sizeof(Value)}, NextComponentId()};
  type.construct = [](void* value) { new (value) Value(); };
  if constexpr (!std::is_trivially_destructible_v<Value>) {
    type.copy = []([[maybe_unused]] void* to, [[maybe_unused]] const void* from) {
      if constexpr (std::is_copy_constructible_v<T>) {
        new (to) Value(*static_cast<const Value*>(from));
      } else {
        ThrowNotCopyable(typeid(T));
      }
    };
    type.move = [](void* to, void* from) { new (to) Value(std::move(*static_cast<Value*>(from))); };
    type.destroy = [](void* value) { static_cast<Value*>(value)->~Value(); };
  }
  if constexpr (kKindOf<T>.Has(kShared)) {
    type.equals = [](const void* a, const void* b) { return *static_cast<const T*>(a) == *static_cast<const T*>(b); };
  }
  if constexpr (requires { T::kEntityFields; }) {
    type.visitEntities = [](void* value, EntityVisitor visit) {
      VisitEntityFields(*static_cast<Value*>(value), visit);
    };
  }
  if constexpr (requires { typename T::WriteGroup; }) type.writeGroup = &ComponentTypeOf<typename T::WriteGroup>();
  return type;
}

}  // namespace detail

template <class T>
const ComponentType& ComponentTypeOf() {
  if constexpr (std::is_same_v<T, RecordOf<T>>) {
    static const ComponentType type = detail::MakeType<T>();
    return type;
  } else {
    return ComponentTypeOf<RecordOf<T>>();
  }
}

template <class T>
ComponentValue ValueOf(T& value) {
  static_assert(std::is_same_v<T, Stored<T>>, "A buffer component is given as an ecs::Buffer of its elements.");
  return {&ComponentTypeOf<T>(), &value};
}

}  // namespace engine::ecs
