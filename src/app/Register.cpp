/*
 * Lists the parts of the game in the order they are installed: engine modules, then the framework
 * and the player's data, then combat, characters and levels, and last the startup and the screens.
 * RegisterGame is itself handed to Engine::Install by the program, so these calls run nested
 * inside that one.
 */
#include "app/Register.h"

#include "battle-extensions/Register.h"
#include "character/Register.h"
#include "combat/Register.h"
#include "engine/audio/Register.h"
#include "engine/core/Engine.h"
#include "engine/ecs/Register.h"
#include "engine/physics/Register.h"
#include "engine/render/Register.h"
#include "engine/storage/Register.h"
#include "engine/ui/Register.h"
#include "framework/Register.h"
#include "framework/media/Register.h"
#include "framework/ui/Register.h"
#include "level/Register.h"
#include "playerdata/Register.h"
#include "playerdata/server/Register.h"
#include "presentation/Register.h"
#include "presentation/rendering/Register.h"
#include "screens/collection/cards/Register.h"
#include "screens/collection/cells/Register.h"
#include "screens/collection/roles/Register.h"
#include "screens/economy/Register.h"
#include "screens/services/Register.h"
#include "screens/services/popup/Register.h"
#include "startup/Register.h"

namespace Kestrova {

void RegisterGame(engine::Engine& engine) {
  engine.Install(engine::RegisterStorage);
  engine.Install(engine::RegisterEcs);
  engine.Install(engine::RegisterPhysics);
  engine.Install(engine::RegisterRender);
  engine.Install(engine::RegisterUi);
  engine.Install(engine::RegisterAudio);
  engine.Install(Nerq::RegisterFramework);
  engine.Install(Nerq::RegisterRendering);
  engine.Install(RegisterPlayerData);
  engine.Install(RegisterPlayerDataServer);
  engine.Install(Nerq::RegisterFrameworkMedia);
  engine.Install(Nerq::RegisterFrameworkUi);
  engine.Install(RegisterCombat);
  engine.Install(RegisterCharacter);
  engine.Install(RegisterLevel);
  engine.Install(RegisterPresentation);
  // Installs RegisterCombat and RegisterCharacter again for itself, so a repeated request for the
  // same function is part of normal use. A part that names what it needs in this way does not rely
  // on its place in this list.
  engine.Install(RegisterBattleExtensions);
  engine.Install(RegisterStartup);
  engine.Install(RegisterScreensServices);
  engine.Install(RegisterScreensServicesPopup);
  engine.Install(RegisterScreensCollectionRoles);
  engine.Install(RegisterScreensEconomy);
  engine.Install(RegisterScreensCollectionCells);
  engine.Install(RegisterScreensCollectionCards);
}

}  // namespace Kestrova
