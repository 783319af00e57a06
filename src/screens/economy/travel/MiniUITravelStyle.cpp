/*
 * Fills one reward cell with its picture and count; either handle may be unset, and a count of 0
 * is still written while its text object is hidden.
 */
#include "screens/economy/travel/MiniUITravelStyle.h"

#include <string>

#include "engine/core/Type.h"

namespace Kestrova {

void MiniUITravelStyle::Describe(engine::Type<MiniUITravelStyle>& type) {
  type.Field("icon", &MiniUITravelStyle::icon).Field("countText", &MiniUITravelStyle::countText);
}

void MiniUITravelStyle::SetData(std::shared_ptr<engine::Sprite> sprite, int count) {
  if (icon) icon->set_sprite(std::move(sprite));
  if (!countText) return;
  countText->set_text(std::to_string(count));
  countText->object().SetActive(count != 0);
}

}  // namespace Kestrova
