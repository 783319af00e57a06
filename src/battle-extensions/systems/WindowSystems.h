#pragma once

#include "battle-extensions/components/Windows.h"
#include "character/components/ThirdPersonCharacter.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"

namespace Kestrova {

/// Grants characters invincibility after a delay, once or at every interval.
class Mini_InvincibleSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<Mini_InvincibleComponent> grants_;
};

/// Points a switched-on dash at where the hero stands, along the ground, and switches it off.
class MiniDashSystem final : public ecs::System {
 public:
  MiniDashSystem();
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<MiniDashComponent, ThirdPersonCharacterControl, ecs::LocalTransform> dashes_;
};

/// Removes the entities that last only while the hero is in the air, or only while it stands.
class Mini_DestroyOnGroundSystem final : public ecs::System {
 public:
  Mini_DestroyOnGroundSystem();
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<Mini_DestroyOnGroundComponent> entities_;
};

}  // namespace Kestrova
