#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "screens/services/Mini_UMain.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Kestrova::roles {

// What the role screen, its tips and the smithy do alike.

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
  return std::ranges::find(range, value) != std::ranges::end(range);
}

/// The key icon of each tag by its index, found through the tag's name; null for a tag without a key.
std::vector<std::shared_ptr<engine::Sprite>> TagIcons(const std::vector<int>& tagIndices);
/// The menu's picture of an item or accessory; null without the menu's tables.
std::shared_ptr<engine::Sprite> ItemSprite(const std::string& name);
/// Writes the text when the widget is set.
void SetText(const engine::Handle<engine::ui::Text>& text, const std::string& value);
/// Raises `show` for true and `hide` for false.
void Raise(bool value, const engine::Event<>& show, const engine::Event<>& hide);
/// The button then runs only this action besides what content wired to it, for as long as `owner` lives.
void ReplaceClick(const engine::Handle<engine::ui::Button>& button, const engine::Object* owner,
                  std::function<void()> action);

}  // namespace Kestrova::roles
