#pragma once

#include "battle-extensions/components/SkillPrefabs.h"
#include "engine/ecs/System.h"

namespace Kestrova {

/// Replaces each stand-in, after its delay, with the template of a skill that the hero holds.
class Mini_CreateSkillPrefabsSystem final : public ecs::System {
 public:
  Mini_CreateSkillPrefabsSystem();
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<Mini_CreateSkillPrefabsComponent> standIns_;
};

}  // namespace Kestrova
