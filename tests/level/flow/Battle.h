#pragma once

#include "character/components/ThirdPersonPlayer.h"
#include "engine/ecs/Query.h"
#include "level/Register.h"
#include "level/components/LevelStatus.h"
#include "level/components/Spawner.h"
#include "tests/support/arena/Arena.h"

namespace test {

/// An arena in which a level runs. The templates "slime" and "bat" have loaded, and the hero stands still.
class Battle : public Arena {
 public:
  explicit Battle(const std::string& heroComponents = "EffectTargetAuthoring: 50") {
    Install(Kestrova::RegisterLevel);
    Preload("slime", "EffectTargetAuthoring: 5, EffectTargetLevel: {value: 1}");
    Preload("bat", "EffectTargetAuthoring: 7, BodyAuthoring: {kind: Kinematic, sphere: 0.5, belongsTo: Enemy}");
    AddTemplate("hero", heroComponents + ", BodyAuthoring: {kind: Kinematic, sphere: 0.5, belongsTo: Player}");
  }

  /// Takes the entries of a SpawnerAuthoring, and those of a LevelAuthoring. It returns after the hero's first frame.
  void Begin(const std::string& spawners = "", const std::string& stages = "") {
    spawner = Spawn("SpawnerAuthoring: {" + spawners + "}");
    if (!stages.empty()) level = Spawn("LevelAuthoring: {" + stages + "}");
    player = Spawn("LevelPlayerAuthoring: hero");
    ASSERT_TRUE(StepUntil([&] { return world.Has<Kestrova::ThirdPersonPlayer>(player); }));
  }

  ecs::Entity hero() const { return world.Get<Kestrova::ThirdPersonPlayer>(player).ControlledCharacter; }
  Kestrova::LevelStatus& status() { return world.Singleton<Kestrova::LevelStatus>(); }

  ecs::Entity spawner, level, player;
  ecs::Query<Kestrova::SpawnerEntity> enemies;
};

}  // namespace test
