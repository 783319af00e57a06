#pragma once

#include "character/components/ThirdPersonPlayer.h"
#include "engine/ecs/System.h"
#include "engine/ecs/TemplateRef.h"
#include "level/components/LevelPlayer.h"

namespace Kestrova {

/// Spawns a hero with the lobby's bonuses for a LevelPlayer that has none, as soon as its template has loaded.
class LevelPlayerSystem final : public ecs::System {
 public:
  LevelPlayerSystem() { Require(waiting_); }

  void OnUpdate(ecs::Context& context) override;

 private:
  struct Apply;

  ecs::Query<LevelPlayer, ecs::TemplateRequest, ecs::None<ThirdPersonPlayer>> waiting_;
};

}  // namespace Kestrova
