#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

struct Enumerator {
  std::string_view name;
  std::int64_t value;
};

namespace detail {

// The compiler spells out the names of template arguments, which spares every enumeration a table by hand.
template <auto... Values>
std::string_view Spell() {
  return __PRETTY_FUNCTION__;
}

std::vector<Enumerator> ParseEnumerators(std::string_view spelling, std::span<const std::int64_t> values);

constexpr int kEnumeratorCandidates = 90;
constexpr std::int64_t EnumeratorCandidate(int index) { return index <= 64 ? index - 1 : 1LL << (index - 59); }

template <class E, int... Index>
std::vector<Enumerator> FindEnumerators(std::integer_sequence<int, Index...>) {
  constexpr std::int64_t kValues[] = {static_cast<std::int64_t>(static_cast<E>(EnumeratorCandidate(Index)))...};
  return ParseEnumerators(Spell<static_cast<E>(EnumeratorCandidate(Index))...>(), kValues);
}

}  // namespace detail

/// The members of an `enum class` whose values lie in -1..63 or are a single bit. Of two with one value, the first.
template <class E>
std::span<const Enumerator> Enumerators() {
  static const auto enumerators =
      detail::FindEnumerators<E>(std::make_integer_sequence<int, detail::kEnumeratorCandidates>());
  return enumerators;
}

/// Empty for a value that is no member.
template <class E>
std::string_view EnumName(E value) {
  for (const Enumerator& enumerator : Enumerators<E>()) {
    if (enumerator.value == static_cast<std::int64_t>(value)) return enumerator.name;
  }
  return {};
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const Enumerator& enumerator : Enumerators<E>()) {
    if (enumerator.name == name) return static_cast<E>(enumerator.value);
  }
  return std::nullopt;
}

}  // namespace engine
