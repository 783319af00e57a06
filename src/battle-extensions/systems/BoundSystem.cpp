/*
 * Makes characters bounce and changes which layers their bullets use during a flight. In a frame
 * with a new fixed step, each bouncer goes to Land or Fly depending on whether its body is
 * grounded. Fly records the velocity and swaps the layer bits once the character is high, and Land
 * reads that velocity to decide on the bounce and swaps the bits back. The flags in
 * MiniBoundComponent link the two, and the open and close effects are posted along the way.
 */
#include "battle-extensions/systems/BoundSystem.h"

#include <utility>

#include "battle-extensions/systems/Motion.h"
#include "combat/components/FixedFrame.h"

namespace Kestrova {
namespace {

struct MiniBoundApply {
  void Execute(ecs::Entity entity, bool open) const {
    if (open) {
      Post(world, entity, settings.spEffectOpenName, settings.spEffectOpenValue);
    } else {
      Post(world, entity, settings.spEffectCloseName, settings.spEffectCloseValue);
    }
  }

  ecs::World& world;
  const MiniBoundReadOnlyComponent& settings;
};

// Each set takes the other's bits away and gives back its own, so that a character that bounces on switches between
// them at every flight. Bits that neither set names stay as they are.
void Land(ecs::Entity entity, MiniBoundComponent& bound, physics::CharacterBody& body, BulletLayerMask& layers,
          const MiniBoundApply& apply) {
  const MiniBoundReadOnlyComponent& settings = apply.settings;
  if (bound.isAddLayerMask && bound.hasAddMessage) {
    layers.value = (layers.value | settings.layerMastCutValue) & ~settings.layerMastAddValue;
    apply.Execute(entity, false);
    bound.isAddLayerMask = false;
    bound.hasAddMessage = false;
  }
  // Clearing the flag as it is read makes a landing count once. A character that stays on the
  // ground stops here until Fly sets the flag again.
  if (!std::exchange(bound.isSkyToGround, false)) return;
  const glm::vec3 fall = Vertical(body, bound.lastDetialVelocity);
  if (glm::length(fall) < settings.unActionValue) return;
  body.Unground();
  // The vertical part of the velocity is replaced by the reversed fall, scaled: a fall of 10
  // downwards with a coefficient of 0.5 leaves 5 upwards. Sideways motion is kept.
  body.relativeVelocity = body.relativeVelocity - Vertical(body, body.relativeVelocity) - settings.coefficient * fall;
}

void Fly(ecs::Entity entity, MiniBoundComponent& bound, const physics::CharacterBody& body, BulletLayerMask& layers,
         glm::vec3 position, const MiniBoundApply& apply) {
  const MiniBoundReadOnlyComponent& settings = apply.settings;
  bound.isSkyToGround = true;
  bound.lastDetialVelocity = body.relativeVelocity;
  if (bound.isAddLayerMask) {
    // The open effect waits until the vertical speed has dropped to 1 or less, near the top of the
    // flight, and is posted once per layer swap.
    if (!bound.hasAddMessage && glm::length(Vertical(body, body.relativeVelocity)) <= 1) {
      apply.Execute(entity, true);
      bound.hasAddMessage = true;
    }
  } else if (glm::length(Vertical(body, position)) > settings.moreHeight) {
    // With layers 0110, add bits 1000 and cut bits 0010 the result is 1100, and the mirrored line
    // in Land turns that back into 0110.
    layers.value = (layers.value | settings.layerMastAddValue) & ~settings.layerMastCutValue;
    bound.isAddLayerMask = true;
  }
}

}  // namespace

MiniBoundSystem::MiniBoundSystem() { Require<FixedFrame>(); }

void MiniBoundSystem::OnUpdate(ecs::Context& context) {
  const int count = context.world.Singleton<const FixedFrame>().count;
  // The count is stored and compared in one go. Several fixed steps within one frame still give a
  // single pass.
  if (std::exchange(fixedFrameCount_, count) == count) return;
  ecs::World& world = context.world;
  bouncers_.ForEach([&](ecs::Entity entity, MiniBoundComponent& bound, physics::CharacterBody& body,
                        BulletLayerMask& layers, const MiniBoundReadOnlyComponent& settings,
                        const ecs::LocalTransform& transform) {
    const MiniBoundApply apply{world, settings};
    if (body.isGrounded) {
      Land(entity, bound, body, layers, apply);
    } else {
      Fly(entity, bound, body, layers, transform.position, apply);
    }
  });
}

}  // namespace Kestrova
