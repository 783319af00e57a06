/*
 * Hooks the set's own reader into loading, so that group names from content are resolved to a bit
 * mask when read.
 */
#include "level/components/SpawnerGroups.h"

#include "engine/core/Type.h"
#include "engine/physics/collision/LayerNames.h"

namespace Kestrova {

void SpawnerGroups::Describe(engine::Type<SpawnerGroups>& type) { type.ReadWith(&SpawnerGroups::Read); }

void SpawnerGroups::Read(const engine::Node& node, engine::Reader& reader) {
  bits = static_cast<int>(engine::physics::LayerNames::ReadMask(node, reader, "levels/groups", "spawner group"));
}

}  // namespace Kestrova
