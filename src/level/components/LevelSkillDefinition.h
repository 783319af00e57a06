#pragma once

#include <memory>
#include <span>
#include <vector>

#include "combat/components/Skill.h"
#include "engine/core/Random.h"
#include "level/components/LevelSkill.h"

namespace Kestrova {

/// Which cards a level-up choice may offer.
struct LevelSkillDefinition {
  struct Priority {
    /// The cards in a choice, at least one.
    int maxResultCount = 1;
  };

  /// Skills of which the hero holds one at a time.
  struct Group {
    float weight = 1;
    /// On offer while it holds none.
    std::vector<int> firstSkillIndices;
  };

  struct Skill {
    /// While the hero holds one above 0, only the links of its highest are followed.
    int priority = 0;
    /// -1 for none.
    int groupIndex = -1;
    /// Its links, into `skillGroups`.
    std::vector<int> skillGroupIndices;
    /// On offer in its place.
    std::vector<int> nextSkillIndices;
  };

  /// A link, which adds weight to the group at `index`. The slot machine reads the same rows as weights of skills.
  struct SkillGroup {
    int index = 0;
    float weight = 0;
  };

  /// Appends the cards of one choice, and answers the hero's priority. At priority 0, a `maxCount` above 0 limits them.
  int Select(std::span<const SkillActiveIndex> held, std::span<const LevelSkillGroup> allowedGroups,
             ecs::Buffer<LevelSkill>& cards, engine::Random& random, int maxCount) const;

  /// New groups are offered only while the hero holds fewer than this.
  int maxActiveCount = 0;
  /// By priority. A choice of a higher one has no limit.
  std::vector<Priority> priorities;
  std::vector<Group> groups;
  /// Parallel to the skills of the SkillDefinition.
  std::vector<Skill> skills;
  std::vector<SkillGroup> skillGroups;
};

/// Makes the hero the entity that holds the level-up choice.
struct LevelSkillDefinitionData {
  std::shared_ptr<const LevelSkillDefinition> definition;
};

/// The names by which the lobby and the HUD know a hero's skill groups and skills.
struct LevelSkillNameDefinition {
  std::vector<engine::FixedString32> groups;
  std::vector<engine::FixedString32> skills;
};

struct LevelSkillNameDefinitionData {
  std::shared_ptr<const LevelSkillNameDefinition> definition;
};

}  // namespace Kestrova
