/*
 * Describes the mask's fields and matches a required mask against an actual one.
 */
#include "combat/components/BulletLayerMask.h"

#include <algorithm>

#include "engine/core/Type.h"

namespace Kestrova {

// All 32 bits are set, yet as a requirement it refuses an actual value of 0.
const BulletLayerMask BulletLayerMask::AllLayers{.value = -1};

void BulletLayerMask::Describe(engine::Type<BulletLayerMask>& type) {
  type.Field("value", &BulletLayerMask::value).Field("tags", &BulletLayerMask::tags).Shorthand("value");
}

bool BulletLayerMask::BelongsTo(const BulletLayerMask& actual) const {
  return LayersMatch(value, actual.value) &&
         std::ranges::all_of(tags, [&](const engine::FixedString32& tag) { return actual.tags.contains(tag); });
}

}  // namespace Kestrova
