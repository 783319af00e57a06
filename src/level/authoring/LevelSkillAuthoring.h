#pragma once

#include "combat/authoring/BulletAuthoring.h"
#include "engine/core/NamedList.h"
#include "engine/ecs/Baker.h"
#include "level/components/LevelSkillDefinition.h"

namespace Kestrova {

/// Lets a hero level up the skills of an earlier SkillAuthoring, and makes their names known to the lobby and the HUD.
struct LevelSkillAuthoring {
  /// The skills that are offered together: one name, or a list of them.
  struct Step {
    static void Describe(engine::Type<Step>& type);
    void Read(const engine::Node& node, engine::Reader& reader);

    std::vector<std::string> names;
  };

  struct Group {
    static void Describe(engine::Type<Group>& type);

    float weight = 1;
    /// Each skill of a step is replaced by one of the next.
    std::vector<Step> steps;
  };

  /// What the steps do not say about a skill.
  struct Skill {
    static void Describe(engine::Type<Skill>& type);

    std::string group;
    std::optional<Step> next;
    int priority = 0;
    /// Weights, by group.
    engine::NamedList<float> links;
    float slotWeight = 1;
  };

  static void Describe(engine::Type<LevelSkillAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  int maxActiveCount = 3;
  /// The cards in a choice, by priority.
  std::vector<int> priorities{3};
  engine::NamedList<Group> groups;
  engine::NamedList<Skill> skills;
  /// The groups on offer unless the lobby names some; none means all.
  std::vector<BulletAuthoring::Active> allowed;

 private:
  void BakeGroup(const Group& group, const LevelSkillNameDefinition& names, LevelSkillDefinition& definition) const;
  void BakeSkill(int index, const Skill& skill, const LevelSkillNameDefinition& names,
                 LevelSkillDefinition& definition) const;
};

/// Makes a pickup grant level-up choices.
struct LevelSkillPickableAuthoring : LevelSkillPickable {
  static void Describe(engine::Type<LevelSkillPickableAuthoring>& type);
  void Bake(ecs::Baker& baker) const;
};

}  // namespace Kestrova
