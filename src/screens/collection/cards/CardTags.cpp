#include "screens/collection/cards/CardTags.h"

#include "engine/scene/SceneObject.h"
#include "level/hud/SkillManager.h"
#include "level/hud/SkillStyle.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {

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
