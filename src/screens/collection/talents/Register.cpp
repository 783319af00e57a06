/*
 * Hands the engine the registration functions of the cards and roles screens, then adds the
 * talents manager, its card style and two related types to the engine's type registry.
 */
#include "screens/collection/talents/Register.h"

#include "engine/core/Engine.h"
#include "engine/core/Type.h"
#include "screens/collection/cards/Register.h"
#include "screens/collection/roles/Register.h"
#include "screens/collection/talents/MiniTalentCardStyle.h"
#include "screens/collection/talents/MiniTalentManager.h"

namespace Kestrova {

void RegisterScreensCollectionTalents(engine::Engine& engine) {
  engine.Install(RegisterScreensCollectionCards);
  engine.Install(RegisterScreensCollectionRoles);

  engine.types().Add<MiniTalentManager, MiniTalentCardStyle, MiniTalentCardDetial, MiniTalentCardPropertyStyle>();
}

}  // namespace Kestrova
