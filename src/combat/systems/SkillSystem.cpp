/*
 * Gathers each owner's skill and bullet state into one argument for its skill definition's Update,
 * with owners handled in parallel. Time comes from the FixedFrame singleton and not from the
 * context, so the constructor requires that singleton. The mask, cooldown scale and rage are
 * optional: without them an owner runs with 0, 1 and 0.
 */
#include "combat/systems/SkillSystem.h"

#include "combat/components/FixedFrame.h"

namespace Kestrova {

SkillSystem::SkillSystem() { Require<FixedFrame>(); }

void SkillSystem::OnUpdate(ecs::Context& context) {
  const double time = context.world.Singleton<const FixedFrame>().elapsedTime();
  owners_.ParallelForEach([&](ecs::Entity entity, const SkillDefinitionData& skills,
                              const BulletDefinitionData& bullets, const ecs::Buffer<SkillActiveIndex>& activeIndices,
                              ecs::Buffer<SkillStatus>& states, ecs::Buffer<BulletActiveIndex>& bulletActiveIndices,
                              ecs::Buffer<BulletStatus>& bulletStates, const BulletLayerMask* mask,
                              const SkillCooldownScale* cooldownScale, SkillRage* rage) {
    // A named variable lets the conditional below yield an lvalue, which a literal 0 could not. It
    // is local to the call, so each owner without rage starts from 0 and shares nothing.
    float noRage = 0;
    skills.definition->Update({.world = context.world,
                               .entity = entity,
                               .time = time,
                               .layerMask = mask ? mask->value : 0,
                               .cooldownScale = cooldownScale ? cooldownScale->value : 1,
                               .rage = rage ? rage->value : noRage,
                               .bulletDefinition = *bullets.definition,
                               .activeIndices = activeIndices,
                               .states = states,
                               .bulletActiveIndices = bulletActiveIndices,
                               .bulletStates = bulletStates});
  });
}

}  // namespace Kestrova
