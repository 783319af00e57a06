/*
 * Carries values of many C++ types through one variant, so that code can pass a payload on without
 * knowing the type of the parameter that takes it. `ArgumentTraits` chooses between two helpers:
 * plain values are cast to the alternative that stores them and back, while pointers, handles and
 * shared pointers all travel as `Handle<Object>` and regain their class when unpacked. Unpacking
 * does not convert between alternatives: `std::get` throws `std::bad_variant_access` when the
 * argument holds another one.
 */
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace engine {

/// A value on its way to a described method or field: an event's payload, a wired constant, an animated value.
using Argument =
    std::variant<std::monostate, bool, int, float, std::string, glm::vec2, glm::vec3, Color, Handle<Object>>;

/// Which alternative of `Argument` a type travels as.
enum class ArgumentKind { None, Bool, Int, Float, Text, Point, Vector, Color, Object };

// The cast holds only while `ArgumentKind` lists its members in the order of the variant's
// alternatives: a `float` has index 3, and so has `Float`. A new type must go to the same place in
// both.
inline ArgumentKind KindOf(const Argument& argument) { return static_cast<ArgumentKind>(argument.index()); }

/// Converts a `T` to and from an `Argument`. Types without a specialisation cannot travel.
template <class T>
struct ArgumentTraits {
  static constexpr ArgumentKind kKind = ArgumentKind::None;
};

template <class T>
concept Travels = ArgumentTraits<T>::kKind != ArgumentKind::None;

namespace detail {

// An enumeration or `unsigned` is stored as an `int` and cast back: 4294967295 travels as -1 and
// arrives unchanged. `Constant` is what a wired value is kept as; for text that is `std::string`,
// because a `std::string_view` would own no characters.
template <class T, ArgumentKind Kind>
struct ValueArgument {
  using Stored = std::variant_alternative_t<static_cast<std::size_t>(Kind), Argument>;
  using Constant = std::conditional_t<Kind == ArgumentKind::Text, std::string, T>;
  static constexpr ArgumentKind kKind = Kind;
  static Argument Pack(const T& value) { return static_cast<Stored>(value); }
  // For `std::string_view` the result points into the argument's own string, so it must not
  // outlive the argument.
  static T Unpack(const Argument& argument) { return static_cast<T>(std::get<Stored>(argument)); }
};

template <class T>
struct ObjectArgument {
  using Constant = Handle<T>;
  static constexpr ArgumentKind kKind = ArgumentKind::Object;
  // `dynamic_cast` also reaches `Object` from an interface that does not derive from it, and
  // yields null when the object behind the pointer is no `Object`. The handle takes a mutable
  // pointer, so `const` is cast away first.
  static Argument Pack(const T* value) { return Handle<Object>(dynamic_cast<Object*>(const_cast<T*>(value))); }
  static T* Unpack(const Argument& argument) { return std::get<Handle<Object>>(argument).template As<T>(); }
};

}  // namespace detail

// clang-format off
template <> struct ArgumentTraits<bool> : detail::ValueArgument<bool, ArgumentKind::Bool> {};
template <> struct ArgumentTraits<float> : detail::ValueArgument<float, ArgumentKind::Float> {};
template <> struct ArgumentTraits<std::string> : detail::ValueArgument<std::string, ArgumentKind::Text> {};
template <> struct ArgumentTraits<glm::vec2> : detail::ValueArgument<glm::vec2, ArgumentKind::Point> {};
template <> struct ArgumentTraits<glm::vec3> : detail::ValueArgument<glm::vec3, ArgumentKind::Vector> {};
template <> struct ArgumentTraits<Color> : detail::ValueArgument<Color, ArgumentKind::Color> {};
template <> struct ArgumentTraits<std::string_view> : detail::ValueArgument<std::string_view, ArgumentKind::Text> {};
// clang-format on

template <class T>
  requires std::is_enum_v<T> || std::same_as<T, int> || std::same_as<T, unsigned>
struct ArgumentTraits<T> : detail::ValueArgument<T, ArgumentKind::Int> {};

// The `dynamic_cast` in `Pack` needs a polymorphic source, hence the constraint.
template <class T>
  requires std::is_polymorphic_v<T>
struct ArgumentTraits<T*> : detail::ObjectArgument<std::remove_const_t<T>> {};

template <class T>
struct ArgumentTraits<Handle<T>> : detail::ObjectArgument<T> {
  static Argument Pack(const Handle<T>& value) { return Handle<Object>(value.object()); }
};

template <std::derived_from<Object> T>
struct ArgumentTraits<std::shared_ptr<T>> : detail::ObjectArgument<std::remove_const_t<T>> {
  using Pointer = detail::ObjectArgument<std::remove_const_t<T>>;
  static Argument Pack(const std::shared_ptr<T>& value) { return Pointer::Pack(value.get()); }
  static std::shared_ptr<T> Unpack(const Argument& argument) {
    // The result shares the count of the asset's existing owners instead of starting a second one,
    // which would delete the asset twice. `shared_from_this` throws `std::bad_weak_ptr` if no
    // `std::shared_ptr` owns the asset.
    auto* asset = Pointer::Unpack(argument);
    return asset ? std::shared_ptr<T>(asset->shared_from_this(), asset) : nullptr;
  }
};

}  // namespace engine
