/*
 * Installs the framework's UI registration, then adds the level HUD's own assets and behaviours to
 * the engine's types; a nested type such as RewardDatabase::Reward is not listed by itself.
 */
#include "level/hud/Register.h"

#include "engine/core/Type.h"
#include "framework/ui/Register.h"
#include "level/hud/LevelManager.h"
#include "level/hud/RewardManager.h"
#include "level/hud/ShowOnce.h"
#include "level/hud/SkillManager.h"
#include "level/hud/SkillStyle.h"

namespace Kestrova {

void RegisterLevelHud(engine::Engine& engine) {
  engine.Install(Nerq::RegisterFrameworkUi);

  engine.types().Add<LevelManager, SkillManager, ShowOnce>();
  engine.types().Add<SkillStyle, ActiveSkillStyle, LevelSkillStyle, ResultSkillStyle>();
  engine.types().Add<SkillKeyStyle, LevelSkillKeyStyle, ResultSkillKeyStyle>();
  engine.types().Add<RewardDatabase, RewardStyle, RewardManager, RewardController>();
}

}  // namespace Kestrova
