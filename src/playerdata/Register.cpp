/*
 * Makes the player-data types known to the engine. The scene and storage registrations are
 * installed before the four types are added to the engine's type registry.
 */
#include "playerdata/Register.h"

#include "engine/core/Type.h"
#include "engine/scene/Register.h"
#include "engine/storage/Register.h"
#include "playerdata/AdvertisementData.h"
#include "playerdata/PurchaseData.h"
#include "playerdata/UserData.h"
#include "playerdata/UserDataMain.h"

namespace Kestrova {

void RegisterPlayerData(engine::Engine& engine) {
  engine.Install(engine::RegisterScene);
  engine.Install(engine::RegisterStorage);
  engine.types().Add<UserData, UserDataMain, PurchaseData, AdvertisementData>();
}

}  // namespace Kestrova
