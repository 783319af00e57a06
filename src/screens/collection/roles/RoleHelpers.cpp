#include "screens/collection/roles/RoleHelpers.h"

#include "level/hud/SkillManager.h"
#include "screens/collection/roles/RolePeers.h"

namespace Kestrova::roles {

std::vector<std::shared_ptr<engine::Sprite>> TagIcons(const std::vector<int>& tagIndices) {
  const auto& tagName = RolePeers::Get().getTagSchoolNameByIndex;
  std::vector<std::shared_ptr<engine::Sprite>> icons;
  for (const int index : tagIndices) {
    const auto key = tagName ? SkillManager::TryGetKeyAsset(tagName(index)) : nullptr;
    icons.push_back(key ? key->icon : nullptr);
  }
  return icons;
}

}  // namespace Kestrova::roles
