#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "screens/services/Mini_UMain.h"

namespace Kestrova::roles {

template <class Range, class Value>
bool Contains(const Range& range, const Value& value) {
  return std::ranges::find(range, value) != std::ranges::end(range);
}

/// The key icon of each tag by its index, found through the tag's name; null for a tag without a key.
std::vector<std::shared_ptr<engine::Sprite>> TagIcons(const std::vector<int>& tagIndices);

}  // namespace Kestrova::roles
