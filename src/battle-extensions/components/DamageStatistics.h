#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ecs/Component.h"

namespace engine::ecs {
class Baker;
}

namespace Kestrova {

/// On the hero: switched on to ask for a sample of its damage statistics, and off once it is taken. Holds the total of
/// the last sample.
struct Mini_DPSComponent {
  static void Describe(engine::Type<Mini_DPSComponent>& type);
  /// Starts switched off, with an empty sample buffer.
  void Bake(ecs::Baker& baker) const;

  int value = 0;

  static constexpr auto kKind = ecs::kToggle;
};

/// The last sample of one bullet of one of the hero's skills.
struct Mini_DPSBuffer {
  int skillIndex = 0;
  /// Into the hero's EffectDamageStatistic.
  int bulletIndex = 0;
  /// The damage that it has dealt, and its hits.
  int bulletValue = 0;
  int count = 0;
  /// The first skill that the skill follows, or 0.
  int parentIndex = 0;

  static constexpr auto kKind = ecs::kBuffer;
};

/// How the settlement panel groups the hero's skills into rows.
struct Mini_Skill {
  struct Skill {
    static void Describe(engine::Type<Skill>& type);

    /// The group has a row when this is above 0.
    int isShow = 0;
    /// Skill indices.
    std::vector<int> skill;
  };

  std::vector<Skill> skillGroup;
};

/// Holds the settlement panel's groups.
struct Mini_NewDPSComponent {
  std::shared_ptr<const Mini_Skill> skill;
};

/// The settlement panel's groups as designers write them, by skill index of the hero's skill definition.
struct Mini_NewDPSAuthoring {
  static void Describe(engine::Type<Mini_NewDPSAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  std::vector<Mini_Skill::Skill> skillGroup;
};

}  // namespace Kestrova
