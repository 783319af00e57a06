/*
 * Fills the menu's map from type name to component out of the scene's references, and switches the
 * loading overlay through that map. One table drives both the field description and the
 * registration, so a row added there reaches both. Creation publishes the instance first and
 * registers second. ShowLoading and HideLoading start from the published instance and do nothing
 * when there is no menu or no overlay.
 */
#include "screens/services/Mini_UMain.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "screens/services/Mini_CLoading.h"
#include "screens/services/Mini_Coroutine.h"

namespace Kestrova {

// The row of `mini_lockSkill` holds the reward popup, whatever its name says.
const std::array<Mini_UMain::Slot, 16> Mini_UMain::kSlots{{
    {&Mini_UMain::mini_database, "mini_database", "Mini_Database"},
    {&Mini_UMain::mini_coroutine, "mini_coroutine", "Mini_Coroutine"},
    {&Mini_UMain::mini_guide, "mini_guide", "Mini_Guide"},
    {&Mini_UMain::mini_roleManager, "mini_roleManager", "Mini_RoleManager"},
    {&Mini_UMain::mini_uRole, "mini_uRole", "Mini_URole"},
    {&Mini_UMain::mini_lockSkill, "mini_lockSkill", "Mini_UnLockSkill"},
    {&Mini_UMain::mini_iconMoveEffectManager, "mini_iconMoveEffectManager", "Mini_IconMoveEffectManager"},
    {&Mini_UMain::mini_vsignin, "mini_vsignin", "Mini_VSignIn"},
    {&Mini_UMain::mini_cActiveTreasureBox, "mini_cActiveTreasureBox", "Mini_CActiveTreasureBox"},
    {&Mini_UMain::mini_cLoading, "mini_cLoading", "Mini_CLoading"},
    {&Mini_UMain::miniCarLevelLoginManager, "miniCarLevelLoginManager", "MiniCarLevelLoginManager"},
    {&Mini_UMain::miniStoreLoginManager, "miniStoreLoginManager", "MiniStoreLoginManager"},
    {&Mini_UMain::miniStateRewardV1Manager, "miniStateRewardV1Manager", "MiniStateRewardV1Manager"},
    {&Mini_UMain::miniTalentManager, "miniTalentManager", "MiniTalentManager"},
    {&Mini_UMain::miniUITravelManager, "miniUITravelManager", "MiniUITravelManager"},
    {&Mini_UMain::miniTagSchoolManager, "miniTagSchoolManager", "MiniTagSchoolManager"},
}};

void Mini_UMain::Describe(engine::Type<Mini_UMain>& type) {
  for (const Slot& slot : kSlots) type.Field(slot.fieldName, slot.field);
}

engine::Handle<Mini_UMain>& Mini_UMain::Instance() { return engine::Global<engine::Handle<Mini_UMain>>(); }

void Mini_UMain::OnCreate() {
  Instance() = this;
  OnInit();
}

// Also runs again from Find when a name is not in the map yet. Such a rerun writes all sixteen
// keys afresh, so an instance that Register stored under one of these names gives way to the
// scene's own.
void Mini_UMain::OnInit() {
  for (const Slot& slot : kSlots) {
    const engine::Handle<engine::SceneObject>& holder = this->*slot.field;
    // The component is looked up by name, and Get later asks for the name in TypeInfo, so each
    // row's typeName must match that name exactly.
    engine::Behaviour* component = holder ? holder->Get(slot.typeName) : nullptr;
    if (holder && !component) engine::LogError("Mini_UMain: {} has no {}", holder->name(), slot.typeName);
    // A null is stored too: the key then exists, and later lookups answer null without running the
    // registration again.
    ioc[std::string(slot.typeName)] = component;
  }
}

void Mini_Coroutine::Describe(engine::Type<Mini_Coroutine>&) {}

void Mini_CLoading::Describe(engine::Type<Mini_CLoading>& type) {
  type.Field("loading", &Mini_CLoading::loading_)
      .Method("Show", &Mini_CLoading::Show)
      .Method("Hide", &Mini_CLoading::Hide);
}

void Mini_CLoading::Show() {
  if (loading_) loading_->SetActive(true);
}

void Mini_CLoading::Hide() {
  if (loading_) loading_->SetActive(false);
}

// Calls are not counted: after two ShowLoading calls, a single HideLoading switches the overlay
// off.
void ShowLoading() {
  Mini_UMain* registry = Mini_UMain::Instance().get();
  if (Mini_CLoading* overlay = registry ? registry->Get<Mini_CLoading>() : nullptr) overlay->Show();
}

void HideLoading() {
  Mini_UMain* registry = Mini_UMain::Instance().get();
  if (Mini_CLoading* overlay = registry ? registry->Get<Mini_CLoading>() : nullptr) overlay->Hide();
}

}  // namespace Kestrova
