/*
 * Ties each field of LevelStatus to a name in its type description; a field added to the struct
 * needs its own entry here.
 */
#include "level/components/LevelStatus.h"

#include "engine/core/Type.h"

namespace Kestrova {

void LevelStatus::Describe(engine::Type<LevelStatus>& type) {
  type.Field("value", &LevelStatus::value)
      .Field("max", &LevelStatus::max)
      .Field("expMax", &LevelStatus::expMax)
      .Field("exp", &LevelStatus::exp)
      .Field("count", &LevelStatus::count)
      .Field("gold", &LevelStatus::gold)
      .Field("stage", &LevelStatus::stage);
}

}  // namespace Kestrova
