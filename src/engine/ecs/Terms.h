#pragma once

#include <span>

#include "engine/ecs/ComponentType.h"

namespace engine::ecs {

// A query is a list of terms that must all hold. A component as a term means "there, and not switched off".

/// Every term holds. Useful inside Any, which makes a union.
template <class... Terms>
struct All;

/// At least one term holds.
template <class... Terms>
struct Any;

/// No term holds: a component is absent or switched off. `None<Present<T>>` is strictly absent.
template <class... Terms>
struct None;

/// The components are there, switched on or off.
template <class... Components>
struct Present;

/// Leaves out entities with a component, not named in the query and not switched off, whose `WriteGroup` is `T`.
template <class T>
struct Unclaimed;

/// Leaves out chunks whose entities are the same as in the query's last loop, with none of these components written.
template <class... Components>
struct Changed;

/// Naming a hiding tag reveals its entities; these name it without requiring it.
using WithDisabled = Any<Disabled, None<Disabled>>;
using WithTemplates = Any<IsTemplate, None<IsTemplate>>;

/// A term as constant data, so that one compiled matcher serves every query.
struct Term {
  enum class Operation { On, All, Any, None, Present, Unclaimed, Changed };

  Operation operation;
  const ComponentType& (*type)();
  const Term* firstPart;
  std::size_t partCount;

  std::span<const Term> parts() const { return {firstPart, partCount}; }
};

template <class T>
inline constexpr Term kTerm{Term::Operation::On, &ComponentTypeOf<RecordOf<T>>};

namespace detail {

template <class... Terms>
inline constexpr Term kParts[] = {kTerm<Terms>...};

template <Term::Operation operation, class... Terms>
inline constexpr Term kCompound{operation, nullptr, kParts<Terms...>, sizeof...(Terms)};

}  // namespace detail

template <class... Terms>
inline constexpr Term kTerm<All<Terms...>> = detail::kCompound<Term::Operation::All, Terms...>;
template <class... Terms>
inline constexpr Term kTerm<Any<Terms...>> = detail::kCompound<Term::Operation::Any, Terms...>;
template <class... Terms>
inline constexpr Term kTerm<None<Terms...>> = detail::kCompound<Term::Operation::None, Terms...>;
template <class... Components>
inline constexpr Term kTerm<Present<Components...>> = detail::kCompound<Term::Operation::Present, Components...>;
template <class T>
inline constexpr Term kTerm<Unclaimed<T>> = detail::kCompound<Term::Operation::Unclaimed, T>;
template <class... Components>
inline constexpr Term kTerm<Changed<Components...>> = detail::kCompound<Term::Operation::Changed, Components...>;

}  // namespace engine::ecs
