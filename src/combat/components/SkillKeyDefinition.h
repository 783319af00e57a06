#pragma once

#include <memory>
#include <span>
#include <vector>

#include "combat/components/BulletLayerMask.h"
#include "combat/components/Skill.h"
#include "engine/ecs/Scratch.h"

namespace Kestrova {

/// The themes that skills share, and the bullet tags that holding several skills of one theme grants.
struct SkillKeyDefinition {
  struct Skill {
    /// Into `keys`.
    std::vector<int> keyIndices;
  };

  /// A rank of a key.
  struct BulletTag {
    static void Describe(engine::Type<BulletTag>& type);

    /// The held skills with the key that it takes.
    int count = 0;
    engine::FixedString32 value;
  };

  struct Key {
    static void Describe(engine::Type<Key>& type);

    /// Only the first that is reached counts.
    std::vector<BulletTag> bulletTags;
  };

  /// At most one tag for each key, and no more than fit. `keyCounts` is working space.
  BulletLayerMask::Tags GetBulletTags(std::span<const SkillActiveIndex> activeIndices,
                                      ecs::ScratchVector<int>& keyCounts) const;

  /// Parallel to the skills of the SkillDefinition.
  std::vector<Skill> skills;
  std::vector<Key> keys;
};

/// Lets an owner's skills decide the tags of its BulletLayerMask.
struct SkillKeyDefinitionData {
  std::shared_ptr<const SkillKeyDefinition> definition;
};

}  // namespace Kestrova
