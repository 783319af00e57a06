/*
 * Combines the sources of active spawner groups into one mask.
 */
#include "level/components/Spawner.h"

#include "engine/core/Engine.h"
#include "level/components/LevelShared.h"

namespace Kestrova {

int SpawnerLayerMask::Get(SpawnerLayerMaskOverride triggered, SpawnerLayerMaskInclude include,
                          SpawnerLayerMaskExclude exclude) const {
  const int base = triggered.value != 0 ? triggered.value : value;
  // Exclusion comes last and wins: base 1, lobby 2, include 4 and exclude 2 give 5.
  return (base | engine::Global<SpawnerShared>().layerMask | include.value) & ~exclude.value;
}

}  // namespace Kestrova
