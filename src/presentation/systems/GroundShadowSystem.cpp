/*
 * Casts a ray down from each shadow's parent, in parallel, and writes the height of the ground it
 * finds into the shadow's own world matrix.
 */
#include "presentation/systems/GroundShadowSystem.h"

#include "engine/core/Engine.h"
#include "engine/physics/collision/CollisionWorld.h"
#include "engine/physics/collision/Query.h"

namespace Kestrova {

void GroundShadow::Describe(engine::Type<GroundShadow>& type) {
  type.Field("lift", &GroundShadow::lift).Field("depth", &GroundShadow::depth).Field("ground", &GroundShadow::ground);
}

void GroundShadowSystem::OnUpdate(ecs::Context& context) {
  const auto& collisionWorld = engine::Get<physics::CollisionWorld>();
  shadows_.ParallelForEach([&](const GroundShadow& shadow, const ecs::Parent& parent, ecs::LocalToWorld& localToWorld) {
    const auto* parentToWorld = context.world.Find<const ecs::LocalToWorld>(parent.entity);
    if (!parentToWorld) return;
    // From a little above the feet, so that feet sunk into a slope still find it.
    constexpr float kAbove = 0.5f;
    const glm::vec3 from = parentToWorld->position() + engine::kUp * kAbove;
    const physics::Filter filter{.belongsTo = physics::kAllLayers, .collidesWith = shadow.ground};
    // The extra 0.5 makes up for the raised start: with a parent at height 2 and a depth of 3, the
    // ray runs from 2.5 down to -1.
    const auto hit =
        collisionWorld.FirstHit(physics::Probe::Point(from, filter), -engine::kUp * (shadow.depth + kAbove),
                                [](const physics::Hit&) { return true; });
    // Ground at 1.2 with a lift of 0.05 gives 1.25. Without a hit the old height stands.
    if (hit) localToWorld.value[3].y = hit->position.y + shadow.lift;
  });
}

}  // namespace Kestrova
