#pragma once

#include "battle-extensions/components/GoldMove.h"
#include "battle-extensions/systems/RunStart.h"
#include "combat/components/EffectTarget.h"
#include "engine/core/OrderedMap.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"

namespace Kestrova {

struct LevelStatus;

/// Turns the gold of killed enemies into coins that spring out, fall, and fly to the gold counter, alone or in bunches.
/// The level's gold takes back what the kill added, and gets it again coin by coin as they arrive.
class MiniGoldMoveManagerSystem final : public ecs::System {
 public:
  /// A dead enemy whose coins are still to be made.
  struct MiniEntityEnemyData {
    glm::vec3 enemyPosition;
    ecs::TemplateRef entityPrefabReference;
    bool needApply = false;
    ecs::TemplateRef entityOtherPrefabReference;
    bool otherNeedApply = false;
    bool createOther = false;
    glm::vec3 offset;
    int targetAngle = 0;
    int enemyGoldCount = 0;
    float upPow = 0;
    bool createFinish = false;
    bool createOtherFinish = false;
  };

  MiniGoldMoveManagerSystem();
  void OnUpdate(ecs::Context& context) override;

 private:
  /// Counts at once the gold of every coin on its way, made or still to be made, which then brings nothing.
  void CollectFlyingGold(LevelStatus* status);

  RunStart runStart_;
  ecs::Query<EffectTargetLevel, ecs::LocalTransform, MiniGoldMoveEnemyComponent, ecs::None<EffectTarget>> deadEnemies_;
  ecs::Query<ecs::LocalTransform, MiniGoldMoveStyleDataComponent, MiniGoldMoveStyleComponent> coins_;
  /// By dead enemy, in the order they were registered.
  engine::OrderedMap<ecs::Entity, MiniEntityEnemyData> enemies_;
};

}  // namespace Kestrova
