#include "screens/collection/cards/CardTags.h"

#include "engine/scene/SceneObject.h"
#include "level/hud/SkillManager.h"
#include "level/hud/SkillStyle.h"
#include "level/services/IAnalytics.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/services/CollectTaskData.h"
#include "screens/services/Mini_CLoading.h"
#include "screens/services/Mini_EventManager.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {

void BeginPage(const std::string& name) {
  if (IAnalyticsEx* analytics = IAnalyticsEx::Find()) analytics->BeginPage(name);
}

void EndPage(const std::string& name) {
  if (IAnalyticsEx* analytics = IAnalyticsEx::Find()) analytics->EndPage(name);
}

void PageAction(const std::string& name) {
  if (IAnalyticsEx* analytics = IAnalyticsEx::Find()) analytics->PageAction(name);
}

void CountQuest(UserQuest::Type type, int count) { Mini_EventManager::TriggerEvent(CollectTaskData{type, count}); }

int LobbyGold() {
  const LoginManager* lobby = LoginManager::instance().get();
  return lobby ? lobby->gold() : 0;
}

std::string TagName(int tagIndex) {
  const ICardTagSchools* schools = FindTagSchools();
  if (!schools || tagIndex < 0 || tagIndex >= static_cast<int>(schools->tagSchoolTargetName().size())) return {};
  return schools->tagSchoolTargetName()[tagIndex];
}

void ShowTagIcons(const std::vector<int>& tagIndices, int size, const std::function<engine::SceneObject*(int)>& entry,
                  const std::function<SkillKeyStyle*(int)>& keyStyle) {
  if (!FindTagSchools()) return;
  const int shown = std::min<int>(static_cast<int>(tagIndices.size()), size);
  for (int i = 0; i < size; ++i) {
    if (engine::SceneObject* object = entry(i)) object->SetActive(i < shown);
    if (i >= shown) continue;
    const auto key = SkillManager::TryGetKeyAsset(TagName(tagIndices[i]));
    SkillKeyStyle* style = keyStyle(i);
    if (key && style) style->onSprite.Invoke(key->icon);
  }
}

}  // namespace Kestrova
