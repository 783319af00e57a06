#pragma once

#include <optional>

#include "battle-extensions/components/DamageStatistics.h"
#include "battle-extensions/hud/Mini_USettlement.h"
#include "battle-extensions/systems/RunStart.h"
#include "combat/components/EffectDamage.h"
#include "engine/ecs/System.h"
#include "level/components/LevelSkillDefinition.h"

namespace Kestrova {

struct SkillDefinition;

/// Copies the hero's damage statistics into its sample buffer when a settlement panel asks for it, and hands the
/// sample to the HUD.
class Mini_DPSSystem final : public ecs::System {
 public:
  Mini_DPSSystem();
  void OnUpdate(ecs::Context& context) override;

  /// The last sample as the panels read it, taken `seconds` into the run, or none before there is a hero with
  /// statistics.
  std::optional<SettlementSample> ReadSample(const ecs::World& world, double seconds) const;

 private:
  /// What a sample needs of the hero, as she was in her last frame.
  struct Kept {
    SettlementSample Sample(double seconds) const;

    std::vector<EffectDamageStatistic> statistics;
    std::shared_ptr<const SkillDefinition> skills;
    std::shared_ptr<const Mini_Skill> groups;
    std::shared_ptr<const LevelSkillNameDefinition> names;
  };

  /// Refreshes `kept_`.
  void Keep(const ecs::World& world, ecs::Entity hero);

  std::optional<Kept> kept_;
  RunStart runStart_;
  /// The game clock when the hero of this run came.
  double runBegan_ = 0;
  ecs::Query<Mini_DPSComponent, Mini_DPSBuffer> requested_;
  ecs::Query<ecs::Present<Mini_DPSComponent>> holders_;
  ecs::Query<Mini_DPSBuffer> buffers_;
  ecs::Query<Mini_NewDPSComponent> groups_;
  ecs::Query<LevelSkillNameDefinitionData> names_;
};

/// Lets the panels ask for a sample by switching the hero's request on.
class DamageStatisticsSource final : public ISettlementSource {
 public:
  void Use() override;
  /// Whether a panel has asked since the last call while there was no hero to ask, as after her defeat.
  bool TakeRequestOfNoHero();

 private:
  ecs::Query<ecs::Present<Mini_DPSComponent>> holders_;
  bool isAskedOfNoHero_ = false;
};

}  // namespace Kestrova
