#pragma once

#include <vector>

#include "battle-extensions/components/Facing.h"
#include "combat/components/Bullet.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"

namespace Kestrova {

/// Pairs each looker with a free target for good, and keeps it on the target's trail, facing the way it moves.
class Mini_LookAtTargetSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<Mini_LookAtTargetComponent, ecs::LocalTransform> lookers_;
  ecs::Query<Mini_LookAtTargetFlagComponent> targets_;
  std::vector<ecs::Entity> listed_;
};

/// Faces a character the camera's way while its Mini_LookAtCamera runs, then switches that off.
class Mini_LookAtCameraSystem final : public ecs::System {
 public:
  Mini_LookAtCameraSystem();
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<Mini_LookAtCamera> facers_;
};

/// Keeps a young bullet's emitter from turning to its target.
class Mini_DontLookAtTargetSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<Mini_DontLookAtTargetComponent, BulletEntity> bullets_;
};

}  // namespace Kestrova
