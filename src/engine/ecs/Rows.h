#pragma once

#include <bit>

#include "engine/ecs/Archetype.h"

namespace engine::ecs {

/// Calls `visit(row)` for each row of the mask, in ascending order.
template <class Visit>
void ForEachRow(RowMask rows, const Visit& visit) {
  for (const int first : {0, 64}) {
    for (auto bits = static_cast<std::uint64_t>(rows >> first); bits != 0; bits &= bits - 1) {
      visit(first + std::countr_zero(bits));
    }
  }
}

}  // namespace engine::ecs
