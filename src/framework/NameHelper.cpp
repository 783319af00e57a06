/*
 * Counts up the bracketed number at the end of a name, or appends a first one; MakeUnique repeats
 * this until a name is free.
 */
#include "framework/NameHelper.h"

#include <limits>

#include "engine/core/Error.h"
#include "engine/core/Pattern.h"
#include "engine/core/Text.h"

namespace Nerq::NameHelper {

std::string NextName(std::string_view name) {
  // Anchored at the end, so "A (2) (5)" becomes "A (2) (6)".
  static const engine::Pattern kNumbered(R"(\s*\(\s*(\d+)\s*\)\s*$)");
  const auto match = kNumbered.Find(name);
  if (!match) return fmt::format("{} (0)", name);

  const std::optional<int> number = engine::TryParse<int>(match->groups[1]);
  if (!number || *number == std::numeric_limits<int>::max()) {
    throw engine::Error("The number in the name \"{}\" overflows", name);
  }
  return fmt::format("{} ({})", name.substr(0, match->position), *number + 1);
}

}  // namespace Nerq::NameHelper
