#pragma once

#include <vector>

#include "battle-extensions/components/DamageNumbers.h"
#include "battle-extensions/systems/RunStart.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"
#include "presentation/components/Message.h"

namespace Kestrova {

/// Shows the damage of each hit on a marked entity as a row of digit entities turned along the camera's view. The hit
/// message is taken out of the entity's buffer, so its scene object never hears of it.
class MiniEntityDamageSystem final : public ecs::System {
 public:
  /// One piece of a number waiting for its templates. A number's pieces lie together, its leading piece first.
  struct MiniDamageNumData {
    /// Into the digit table.
    int numWeiIndex = 0;
    glm::vec3 position;
    glm::quat targetRot;
    /// The leading piece, which knows how many digits follow it.
    bool targetFlag = false;
    int targetWei = 0;
  };

  MiniEntityDamageSystem();
  void OnUpdate(ecs::Context& context) override;

 private:
  RunStart runStart_;
  ecs::Query<MiniParticalDamageShowComponent, Message, ecs::LocalTransform> marked_;
  std::vector<MiniDamageNumData> pending_;
};

}  // namespace Kestrova
