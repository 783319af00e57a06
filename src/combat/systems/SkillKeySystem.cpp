/*
 * Recomputes the bullet tags in parallel by chunk. Each chunk has its own keyCounts, which its
 * owners reuse in turn, so workers share no scratch memory.
 */
#include "combat/systems/SkillKeySystem.h"

namespace Kestrova {

void SkillKeySystem::OnUpdate(ecs::Context&) {
  owners_.ParallelForEachChunk([](const ecs::Chunk& chunk) {
    ecs::ScratchVector<int> keyCounts;
    chunk.ForEach([&](const SkillKeyDefinitionData& keys, const ecs::Buffer<SkillActiveIndex>& activeIndices,
                      BulletLayerMask& mask) { mask.tags = keys.definition->GetBulletTags(activeIndices, keyCounts); });
  });
}

}  // namespace Kestrova
