#pragma once

#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Whether the list has an element at this position.
constexpr bool IsIndexOf(int index, const auto& list) { return index >= 0 && index < std::ssize(list); }

/// Answers the index at which it put the value.
template <class T>
int Append(std::vector<T>& list, std::type_identity_t<T> value) {
  list.push_back(std::move(value));
  return static_cast<int>(list.size()) - 1;
}

}  // namespace engine
