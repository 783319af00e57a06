#pragma once

#include <optional>
#include <vector>

#include "battle-extensions/components/Locks.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"

namespace Kestrova {

/// Places each attack once at the last anchor with its tag, with chosen axes taken from the hero.
class Mini_LockEnemySystem final : public ecs::System {
 public:
  Mini_LockEnemySystem();
  void OnUpdate(ecs::Context& context) override;

 private:
  struct Anchor {
    int tagIndex;
    std::optional<glm::vec3> position;
  };

  ecs::Query<Mini_LockEnemyComponent, ecs::LocalTransform> locks_;
  ecs::Query<Mini_LockEnemyStaticComponent> anchors_;
  std::vector<Anchor> listed_;
};

/// Places static lines once through the arena's centre near the hero, and turns dynamic lines toward the hero.
class Mini_LockLineSystem final : public ecs::System {
 public:
  Mini_LockLineSystem();
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<Mini_LockLineComponent, ecs::LocalTransform> lines_;
  ecs::Query<Mini_LockLineStaticComponent, ecs::LocalTransform> centres_;
};

/// Places each attack once at the target anchor, with chosen axes taken from the hero.
class Mini_LockPlayerSystem final : public ecs::System {
 public:
  Mini_LockPlayerSystem();
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<Mini_LockPlayerComponent, ecs::LocalTransform> locks_;
  ecs::Query<Mini_LockPlayerTargetComponent, ecs::LocalTransform> targets_;
};

}  // namespace Kestrova
