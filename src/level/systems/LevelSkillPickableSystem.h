#pragma once

#include <deque>

#include "combat/components/Pickable.h"
#include "combat/components/SimulationEvent.h"
#include "engine/core/Random.h"
#include "engine/ecs/ParallelQueue.h"
#include "engine/ecs/System.h"
#include "level/components/LevelSkill.h"

namespace Kestrova {

/// Queues the choices that picked pickups grant, and draws the cards of the next whenever none is pending.
class LevelSkillPickableSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  /// One choice, number `index` of its pickup's `count`.
  struct Result {
    int selection;
    int priorityToStyleIndex;
    int index;
    int count;
    /// Who picked it.
    ecs::Entity entity;
    /// The pickup.
    ecs::Entity version;
  };

  void Collect(ecs::Context& context);
  void Select(ecs::Context& context);
  /// False when the choice has nothing to show, and is dropped.
  static bool Publish(const Result& result, ecs::World& world, ecs::Entity holder, engine::Random& random);

  ecs::Query<LevelSkillPickable, SimulationEvent, ecs::Present<PickableStatus>, ecs::None<Pickable>> picked_;
  ecs::ParallelQueue<Result> collected_;
  std::deque<Result> results_;
};

}  // namespace Kestrova
