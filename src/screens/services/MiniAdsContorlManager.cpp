/*
 * Collects button objects in a list and deactivates them together, with one shared instance for
 * other code to reach.
 */
#include "screens/services/MiniAdsContorlManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Type.h"

namespace Kestrova {

void MiniAdsContorlManager::Describe(engine::Type<MiniAdsContorlManager>& type) {
  type.Field("adsObjCardActive", &MiniAdsContorlManager::adsObjCardActive)
      .Method("AddAdsButtonObj", &MiniAdsContorlManager::AddAdsButtonObj)
      .Method("ActiveAdsCardShow", &MiniAdsContorlManager::ActiveAdsCardShow);
}

engine::Handle<MiniAdsContorlManager>& MiniAdsContorlManager::instance() {
  return engine::Global<engine::Handle<MiniAdsContorlManager>>();
}

void MiniAdsContorlManager::OnCreate() {
  // A later manager does not displace a living first one, but can take the place once that handle
  // is empty.
  if (!instance()) instance() = this;
}

void MiniAdsContorlManager::AddAdsButtonObj(engine::SceneObject* object) { adsObjCardActive.emplace_back(object); }

// The list is kept afterwards, so another call also hides buttons that were shown again meanwhile.
void MiniAdsContorlManager::ActiveAdsCardShow() {
  // A button's screen may be gone by now.
  for (const auto& button : adsObjCardActive) {
    if (button) button->SetActive(false);
  }
}

}  // namespace Kestrova
