#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/FixedString.h"
#include "engine/core/NamedList.h"
#include "engine/core/Object.h"
#include "engine/ecs/Entity.h"

namespace engine::ecs {
class Baker;
}

namespace Kestrova {

/// The odds and prizes of the level's slot machine. It sits on the hero, who holds the level-up choice.
struct Mini_SlotComponent {
  static void Describe(engine::Type<Mini_SlotComponent>& type);

  /// The selection panels of the choices that a won upgrade, a two-way upgrade and a final form open.
  int upgradeIndex = 0;
  int upstageIndex = 0;
  int superGradeIndex = 0;
  /// The panel of a final draw's record, which its apply sets aside.
  int settlementIndex = 0;
  /// The gold entry's weight among the spin's entries, then the odds of its three, two and one gold symbols, and the
  /// gold of each. The two- and one-gold weights also weigh the symbols beside an upgrade.
  int goldWeight = 0;
  int goldWeight_A = 0;
  int goldCount_A = 0;
  int goldWeight_B = 0;
  int goldCount_B = 0;
  int goldWeight_C = 0;
  int goldCount_C = 0;
  /// The empty entry's weight, offered only when nothing can be upgraded, then the odds of three sevens and of near
  /// misses with two or one symbols. The last two also weigh the sevens beside an upgrade.
  int rewardWeight = 0;
  int rewardWeight_A = 0;
  int rewardWeight_B = 0;
  int rewardWeight_C = 0;
  /// The reward pool that three sevens grant.
  engine::FixedString128 _rewardName;
};

/// What the slot machine knows of each of the hero's skills, indexed like the hero's skill definition.
struct Mini_SlotSkill {
  struct Stage {
    static void Describe(engine::Type<Stage>& type);

    engine::FixedString128 name;
    int weight = 0;
  };

  struct Skill {
    /// As the HUD's skill tables know it.
    engine::FixedString128 name;
    /// The final forms; 0 for none.
    int finallyIndex1 = 0;
    int finallyIndex2 = 0;
    /// The chance, in tenths, that a final draw picks the first form where no stage says otherwise.
    int firstSkillWeight = 0;
    /// Of this skill's candidate in a final draw.
    int weight = 0;
    /// Chances of the first form in tenths, by stage name.
    std::vector<Stage> stage;
    /// Stages on which the form is fixed: the first for a weight other than 0, else the second.
    std::vector<Stage> excludeStage;
  };

  std::vector<Skill> skill;
};

struct Mini_SlotSkillComponent {
  std::shared_ptr<const Mini_SlotSkill> skill;
};

/// The slot machine's view of the skills of an earlier SkillAuthoring, by their names. A skill left out keeps its name
/// and has no final form.
struct Mini_SlotSkillAuthoring {
  struct Skill {
    static void Describe(engine::Type<Skill>& type);

    /// The name in the HUD's skill tables, when it differs from the skill's.
    std::string name;
    /// The skills of its final forms.
    std::string finally1, finally2;
    int firstSkillWeight = 0;
    int weight = 0;
    std::vector<Mini_SlotSkill::Stage> stage;
    std::vector<Mini_SlotSkill::Stage> excludeStage;
  };

  static void Describe(engine::Type<Mini_SlotSkillAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  engine::NamedList<Skill> skills;
};

}  // namespace Kestrova
