#pragma once

#include <algorithm>

#include "screens/services/Mini_UMain.h"

namespace Kestrova::roles {

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
  return std::ranges::find(range, value) != std::ranges::end(range);
}

}  // namespace Kestrova::roles
