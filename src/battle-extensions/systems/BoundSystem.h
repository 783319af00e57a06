#pragma once

#include "battle-extensions/components/Bound.h"
#include "combat/components/BulletLayerMask.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"
#include "engine/physics/character/CharacterBody.h"

namespace Kestrova {

/// Bounces characters that land fast enough, and switches their bullet layers while they are high. It acts only in
/// frames in which a fixed step ran.
class MiniBoundSystem final : public ecs::System {
 public:
  MiniBoundSystem();
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<MiniBoundComponent, physics::CharacterBody, BulletLayerMask, MiniBoundReadOnlyComponent,
             ecs::LocalTransform>
      bouncers_;
  int fixedFrameCount_ = -1;
};

}  // namespace Kestrova
