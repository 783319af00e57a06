#pragma once

#include <functional>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace Nerq::NameHelper {

/// "Enemy" gives "Enemy (0)", and "Enemy(3)" gives "Enemy (4)". Throws when the number overflows.
std::string NextName(std::string_view name);

namespace detail {

/// Reads a candidate member into `name`. False when it fails, so that the next candidate is tried.
bool TryRead(const auto& target, auto member, std::optional<std::string>& name) {
  try {
    if constexpr (std::is_convertible_v<decltype(std::invoke(member, target)), std::string_view>) {
      name = std::string_view(std::invoke(member, target));
    }
    return true;
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
    return false;
  }
}

}  // namespace detail

/// A text is its own name, and a pointer or handle has its target's. Of anything else, the first of these supplies it:
/// a marked method, `name()`, a marked field, a field `name` or `Name`. A type marks a member, private ones too, with
/// `static constexpr auto kNameAttribute = &Type::member;`.
template <class T>
std::optional<std::string> GetName(const T& target) {
  std::optional<std::string> name;
  if constexpr (std::is_convertible_v<T, std::string_view>) {
    name = std::string_view(target);
  } else if constexpr (requires { *target; }) {
    if (target) name = GetName(*target);
  } else {
    const auto read = [&](auto member) { return detail::TryRead(target, member, name); };
    if constexpr (requires { (target.*T::kNameAttribute)(); }) {
      if (read(T::kNameAttribute)) return name;
    }
    if constexpr (requires { target.name(); }) {
      if (read([](const T& object) { return object.name(); })) return name;
    }
    if constexpr (requires { requires std::is_member_object_pointer_v<decltype(T::kNameAttribute)>; }) {
      read(T::kNameAttribute);
    } else if constexpr (requires { std::string_view(target.name); }) {
      read(&T::name);
    } else if constexpr (requires { std::string_view(target.Name); }) {
      read(&T::Name);
    }
  }
  return name;
}

/// The position of the first element that bears the name, or -1. No name finds the first nameless element.
int IndexOf(const std::ranges::range auto& collection, std::optional<std::string_view> name) {
  int index = 0;
  for (const auto& element : collection) {
    if (GetName(element) == name) return index;
    ++index;
  }
  return -1;
}

/// Throws when two elements bear one name.
void RequireUnique(const std::ranges::range auto& collection) {
  std::set<std::string> names;
  for (const auto& element : collection) {
    const std::string name = GetName(element).value_or("");
    if (!names.insert(name).second) throw engine::Error("\"{}\" is listed twice", name);
  }
}

/// The target's name, numbered on until no element of the collection bears it.
std::string MakeUnique(const auto& target, const std::ranges::range auto& collection) {
  std::string name = GetName(target).value_or("");
  while (IndexOf(collection, name) != -1) name = NextName(name);
  return name;
}

}  // namespace Nerq::NameHelper
