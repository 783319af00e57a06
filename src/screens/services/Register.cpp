/*
 * Makes the engine ready for these services in a single call. It first installs the engine
 * modules, then the framework, configuration, level and battle HUD registrations, and last adds
 * its own component types to the engine's type registry. A new component of this folder needs its
 * header included here and its type in one of the Add lists.
 */
#include "screens/services/Register.h"

#include "battle-extensions/hud/Register.h"
#include "engine/animation/Register.h"
#include "engine/audio/Register.h"
#include "engine/core/Engine.h"
#include "engine/core/Type.h"
#include "engine/render/Register.h"
#include "engine/storage/Register.h"
#include "engine/ui/Register.h"
#include "framework/ui/Register.h"
#include "level/Register.h"
#include "screens/services/APPCanvasAdapter.h"
#include "screens/services/MiniAdsContorlManager.h"
#include "screens/services/MiniDebugOutInstance.h"
#include "screens/services/MiniProSrassBarFlatManager.h"
#include "screens/services/MiniSoundManager.h"
#include "screens/services/Mini_CLoading.h"
#include "screens/services/Mini_Coroutine.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_Guide.h"
#include "screens/services/Mini_Guide_SuperWeapon.h"
#include "screens/services/Mini_IconMoveEffectManager.h"
#include "screens/services/Mini_UFlyUI.h"
#include "screens/services/Mini_UMain.h"
#include "screens/services/ResolutionAdapter.h"
#include "startup/configuration/Register.h"

namespace Kestrova {

void RegisterScreensServices(engine::Engine& engine) {
  engine.Install(engine::RegisterStorage);
  engine.Install(engine::RegisterRender);
  engine.Install(engine::RegisterUi);
  engine.Install(engine::RegisterAudio);
  engine.Install(engine::RegisterAnimation);
  engine.Install(Nerq::RegisterFrameworkUi);
  engine.Install(RegisterConfiguration);
  engine.Install(RegisterLevel);
  engine.Install(RegisterBattleExtensionsHud);

  // Taken by reference, so that the additions below land in the engine's own registry and not in a
  // copy.
  engine::TypeRegistry& types = engine.types();
  // Five of the sixteen names that Mini_UMain looks up belong to types added in this function: the
  // three after it here, Mini_IconMoveEffectManager and Mini_Guide.
  types.Add<Mini_UMain, Mini_Coroutine, Mini_CLoading, Mini_Database>();
  types.Add<Mini_IconMoveEffectManager, Mini_UFlyUI>();
  types.Add<MiniSoundDatabase, MiniSoundStyle, MiniSoundManager, MiniSoundButton, MiniSoundToggle, MiniSoundActive,
            MiniSoundEvent, MiniSoundPlayableTrackAsset, ButtonSound>();
  types.Add<MIniGPOrApkManager, MiniGameCanvasChaneSelect, UI::Utils::ResolutionAdapter>();
  types.Add<MiniDebugButton, MiniDebugOutInstance>();
  types.Add<Mini_Guide, Mini_Guide_SuperWeapon, MiniAdsContorlManager, MiniProSrassBarFlatManager>();
}

}  // namespace Kestrova
