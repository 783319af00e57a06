#pragma once

#include <deque>

#include "battle-extensions/components/Slot.h"
#include "battle-extensions/hud/MiniUISlotsInstance.h"
#include "battle-extensions/systems/RunStart.h"
#include "engine/ecs/ParallelQueue.h"
#include "engine/ecs/System.h"
#include "level/components/LevelStatus.h"

namespace engine {
class Random;
}

namespace Kestrova {

struct LevelSkillDefinition;

/// The slot machine: draws each spin that the HUD asks for, shows it there, and once the HUD has played it hands a won
/// upgrade to the level-up choice and a won gold prize to the level. It also draws and applies a skill's final form.
class Mini_SlotSystem final : public ecs::System {
 public:
  /// A candidate of a draw, and what was drawn.
  struct SMini_Slot_Skill {
    enum class Type { Reward, Gold, UpGrade, UpStage, SuperUpGrade };

    /// The skill gained; for UpStage the first of the two next skills, and `nextIndex` the second.
    int index = 0;
    int nextIndex = 0;
    engine::FixedString128 name;
    /// The skill that a final form replaces.
    engine::FixedString128 originName;
    float groupWeight = 0;
    /// The skill held before, and its place among the held skills.
    int originIndex = 0;
    int activeIndex = 0;
    float damageScale = 0;
    /// Won; never for the empty entry.
    bool isTrue = false;
    int priority = 0;
    /// The selection panel of the level-up choice.
    int showIndex = 0;
    /// Its place among the held skills that belong to a group.
    int activeIndex_ui = 0;
    int goldCount = 0;
    engine::FixedString128 rewardName;
    Type type = Type::Reward;
    MiniUISlotsInstance::MiniUISlotsResultType resultType = MiniUISlotsInstance::MiniUISlotsResultType::Sup;
  };

  void OnUpdate(ecs::Context& context) override;

 private:
  using Record = SMini_Slot_Skill;

  /// A won upgrade on its way to the level-up choice.
  struct Award {
    enum class Kind { Spin, Final };

    Record result;
    Kind kind = Kind::Spin;
  };

  /// What a draw needs of the slot entity.
  struct Slot;

  void Spin(ecs::Context& context, MiniUISlotsInstance& hud);
  void DrawFinal(ecs::Context& context, MiniUISlotsInstance& hud);
  void AddGold(ecs::World& world);
  void AdvanceStage(ecs::World& world);
  /// Hands won upgrades, oldest first, to the level-up choice whenever it is free.
  void ApplyPending(ecs::World& world);

  static void Apply(const Slot& slot, engine::Random& random, ecs::ParallelQueue<Record>& results);
  static void Update_MaxLevel(const Slot& slot, std::string_view stage, engine::Random& random,
                              ecs::ParallelQueue<Record>& results);
  static void ApplyEx_Ui(ecs::World& world, ecs::Entity entity, const Award& award, int stage);

  /// Forgets what the last run drew and has not yet handed over.
  void Clear();

  RunStart runStart_;
  ecs::Query<Mini_SlotComponent> slots_;
  ecs::ParallelQueue<Record> drawn_;
  std::deque<Record> result_;
  std::deque<Record> result_ui_;
  std::deque<Record> result_maxLevel_;
  /// Won and waiting for the level-up choice to be free.
  std::deque<Award> toApply_;
  /// The last spin's gold, until it is claimed.
  int goldCount_ = 0;
};

}  // namespace Kestrova
