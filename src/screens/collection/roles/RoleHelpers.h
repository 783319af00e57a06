#pragma once

#include <algorithm>

#include "screens/services/Mini_UMain.h"

namespace Kestrova::roles {

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
  return std::ranges::find(range, value) != std::ranges::end(range);
}

/// The registry's instance of T, or null when there is no menu or it lacks one.
template <class T>
T* Registered() {
  const engine::Handle<Mini_UMain>& registry = Mini_UMain::Instance();
  return registry ? registry->Get<T>() : nullptr;
}

}  // namespace Kestrova::roles
