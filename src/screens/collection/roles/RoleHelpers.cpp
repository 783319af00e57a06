/*
 * Small stateless helpers that look up icons and drive widgets and events. The lookups find their
 * services on each call and give null icons when these are missing.
 */
#include "screens/collection/roles/RoleHelpers.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/hud/SkillManager.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/services/Mini_Database.h"

namespace Kestrova::roles {

std::vector<std::shared_ptr<engine::Sprite>> TagIcons(const std::vector<int>& tagIndices) {
  const ICardTagSchools* schools = FindNeighbour<ICardTagSchools>();
  std::vector<std::shared_ptr<engine::Sprite>> icons;
  for (const int index : tagIndices) {
    const auto key =
        schools ? SkillManager::TryGetKeyAsset(schools->GetTagSchoolNameByIndex(index).value_or("")) : nullptr;
    // A null is pushed too, so icon i belongs to tag i: if the second of three tags has no key,
    // the result still has three places.
    icons.push_back(key ? key->icon : nullptr);
  }
  return icons;
}

std::shared_ptr<engine::Sprite> ItemSprite(const std::string& name) {
  Mini_Database* tables = Registered<Mini_Database>();
  return tables ? tables->GetItemSprite(name) : nullptr;
}

void SetText(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
  if (text) text->set_text(value);
}

void Raise(bool value, const engine::Event<>& show, const engine::Event<>& hide) {
  if (value) {
    show.Invoke();
  } else {
    hide.Invoke();
  }
}

void ReplaceClick(const engine::Handle<engine::ui::Button>& button, const engine::Object* owner,
                  std::function<void()> action) {
  if (!button) return;
  // Without this, each call would add another action and one tap would run them all.
  button->onClick.RemoveAll();
  button->onClick.Add(owner, [action = std::move(action)] {
    // An empty action leaves a button that does nothing, where calling it would throw.
    if (action) action();
  });
}

}  // namespace Kestrova::roles
