#pragma once

#include "combat/components/SkillKeyDefinition.h"
#include "engine/ecs/System.h"

namespace Kestrova {

/// Rewrites the tags of an owner's BulletLayerMask when the skills that it holds have changed.
class SkillKeySystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<SkillKeyDefinitionData, SkillActiveIndex, BulletLayerMask, ecs::Changed<SkillActiveIndex>> owners_;
};

}  // namespace Kestrova
