/*
 * Switches the HUD's marker through its manager, either once per device, guarded by a stored flag,
 * or on every request.
 */
#include "screens/services/Mini_Guide_SuperWeapon.h"

#include "battle-extensions/hud/MiniUIBouncerShow.h"
#include "engine/core/Engine.h"
#include "engine/core/Type.h"
#include "engine/storage/Preferences.h"

namespace Kestrova {
namespace {

void SetSupBouncerActive(bool active) {
  // Without a manager the request is dropped, not kept for later.
  if (auto& markers = MiniUIBouncerShowManager::Instance()) markers->SetSupBouncerActive(active);
}

}  // namespace

void Mini_Guide_SuperWeapon::Describe(engine::Type<Mini_Guide_SuperWeapon>& type) {
  type.Method("Show", &Mini_Guide_SuperWeapon::Show).Method("ShowGuide", &Mini_Guide_SuperWeapon::ShowGuide);
}

void Mini_Guide_SuperWeapon::Show() {
  engine::Preferences& preferences = engine::Get<engine::Preferences>();
  if (preferences.GetInt(MINI_GUIDE_SUPERWEAPON) > 0) return;
  // Set whether or not a manager is there to show the marker, so a call without one uses up the
  // hint.
  preferences.SetInt(MINI_GUIDE_SUPERWEAPON, 1);
  SetSupBouncerActive(true);
}

void Mini_Guide_SuperWeapon::ShowGuide() { SetSupBouncerActive(true); }

void Mini_Guide_SuperWeapon::OnDestroy() { SetSupBouncerActive(false); }

}  // namespace Kestrova
