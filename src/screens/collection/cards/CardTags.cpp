/*
 * Looks up the lobby's gold and tag names and fills rows of tag icons for the card screens. Each
 * call finds the lobby or the tag-school manager afresh, and a missing one gives 0 or an empty
 * name.
 */
#include "screens/collection/cards/CardTags.h"

#include "engine/scene/SceneObject.h"
#include "level/hud/SkillManager.h"
#include "level/hud/SkillStyle.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {

int LobbyGold() {
  const LoginManager* lobby = LoginManager::instance().get();
  return lobby ? lobby->gold() : 0;
}

std::string TagName(int tagIndex) {
  const ICardTagSchools* schools = FindNeighbour<ICardTagSchools>();
  return schools ? schools->GetTagSchoolNameByIndex(tagIndex).value_or("") : "";
}

void ShowTagIcons(const std::vector<int>& tagIndices, int size, const std::function<engine::SceneObject*(int)>& entry,
                  const std::function<SkillKeyStyle*(int)>& keyStyle) {
  // Checked before the loop because TagName would otherwise give empty names and the row would be
  // half changed.
  if (!FindNeighbour<ICardTagSchools>()) return;
  // Five tags on a row of three show the first three.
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
