#pragma once

#include <vector>

#include "battle-extensions/components/DamageNumbers.h"
#include "battle-extensions/systems/RunStart.h"
#include "engine/core/Math.h"
#include "engine/ecs/System.h"
#include "engine/ecs/Transforms.h"
#include "presentation/components/Message.h"

namespace Kestrova {

/// Shows the damage of each hit on a marked entity as a row of digit entities turned along the camera's view. The hit
/// message is taken out of the entity's buffer, so its scene object never hears of it. While the HUD hides the numbers,
/// those shown are switched off and new ones wait for their turn.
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

  /// A number that keeps its place against the numbers after it.
  struct Held {
    /// Of its leading piece.
    glm::vec3 position;
    glm::vec3 side;
    int pieces = 0;
    double until = 0;
    /// What it covers as the camera of this frame sees it: in the view plane, a metre ahead. Empty behind the camera.
    engine::Rect area;
  };

  MiniEntityDamageSystem();
  void OnUpdate(ecs::Context& context) override;

 private:
  RunStart runStart_;
  ecs::Query<MiniParticalDamageShowComponent, Message, ecs::LocalTransform> marked_;
  ecs::Query<MiniEntityDamageTargetComponent, ecs::WithDisabled> digits_;
  std::vector<MiniDamageNumData> pending_;
  std::vector<Held> held_;
  bool isShown_ = true;
};

}  // namespace Kestrova
