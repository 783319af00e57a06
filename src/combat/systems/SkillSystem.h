#pragma once

#include "combat/components/BulletDefinition.h"
#include "combat/components/SkillDefinition.h"
#include "engine/ecs/System.h"

namespace Kestrova {

/// Runs every owner's skills, which tell its emitter what to fire in the frame's fixed steps.
class SkillSystem final : public ecs::System {
 public:
  SkillSystem();

  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<SkillDefinitionData, SkillActiveIndex, SkillStatus, BulletDefinitionData, BulletActiveIndex, BulletStatus>
      owners_;
};

}  // namespace Kestrova
