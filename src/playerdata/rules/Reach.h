#pragma once

#include <span>

#include "playerdata/design/Catalog.h"

namespace Kestrova {

/// How many levels, from the first on, the player may start.
int ReachableLevelCount(const design::Catalog& catalog);

/// The stages of those levels, in the order of their ids. A stage need not be unlocked to be reachable.
std::span<const design::LevelStage> ReachableStages(const design::Catalog& catalog);

}  // namespace Kestrova
