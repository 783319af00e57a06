#pragma once

#include <string_view>

#include "engine/core/Error.h"

namespace Kestrova {

/// A name as a fixed string. One that would be cut is refused, since nobody could look it up.
template <class FixedString>
FixedString WholeName(std::string_view name) {
  if (name.size() <= FixedString::kCapacity) return name;
  throw engine::Error("\"{}\" has more than {} bytes", name, FixedString::kCapacity);
}

}  // namespace Kestrova
