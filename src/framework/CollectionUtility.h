#pragma once

#include <algorithm>
#include <functional>
#include <ranges>

namespace Nerq::CollectionUtility {

/// The position of the last element not greater than `value` in an ascending list, or -1. `key` picks what is
/// compared, as in `BinarySearch(ranks, count, &Rank::value)`.
template <std::ranges::random_access_range List, class Value, class Key = std::identity>
int BinarySearch(const List& list, const Value& value, Key key = {}) {
  return static_cast<int>(std::ranges::upper_bound(list, value, std::less<>(), key) - std::ranges::begin(list)) - 1;
}

}  // namespace Nerq::CollectionUtility
