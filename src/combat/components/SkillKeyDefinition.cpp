/*
 * Counts the held skills for each key, then grants each key the tag of its first reached rank.
 * Every valid held entry counts, including a repeated one.
 */
#include "combat/components/SkillKeyDefinition.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Type.h"

namespace Kestrova {

void SkillKeyDefinition::BulletTag::Describe(engine::Type<BulletTag>& type) {
  type.Required("count", &BulletTag::count).Required("tag", &BulletTag::value);
}

void SkillKeyDefinition::Key::Describe(engine::Type<Key>& type) {
  type.Field("bulletTags", &Key::bulletTags).Shorthand("bulletTags");
}

BulletLayerMask::Tags SkillKeyDefinition::GetBulletTags(std::span<const SkillActiveIndex> activeIndices,
                                                        ecs::ScratchVector<int>& keyCounts) const {
  keyCounts.assign(keys.size(), 0);
  for (const SkillActiveIndex& active : activeIndices) {
    if (!engine::IsIndexOf(active.value, skills)) continue;
    for (const int key : skills[active.value].keyIndices) ++keyCounts[key];
  }

  BulletLayerMask::Tags tags;
  // Earlier keys take precedence when the tags run out of room.
  for (std::size_t key = 0; key < keys.size() && !tags.full(); ++key) {
    if (keyCounts[key] == 0) continue;
    const auto& ranks = keys[key].bulletTags;
    // Ranks must be listed from the highest count down. With 5 skills held, ranks 4 and 2 give the
    // tag of 4; listed as 2 and 4, they would give that of 2.
    const auto reached =
        std::ranges::find_if(ranks, [&](const BulletTag& rank) { return rank.count <= keyCounts[key]; });
    if (reached != ranks.end()) tags.push_back(reached->value);
  }
  return tags;
}

}  // namespace Kestrova
