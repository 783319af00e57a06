#pragma once

#include <ranges>

#include "engine/scene/Behaviour.h"

/// For the rows, cells and cards that are made from a switched-off template in their own list.
namespace Nerq::StyleUtility {

/// A copy after the template's last sibling. Absent when the template is.
template <class Style>
engine::Handle<Style> Instantiate(const engine::Handle<Style>& style) {
  return style ? &engine::Clone(*style, style->object().parent()) : nullptr;
}

/// Destroys the objects of those that are still there, and empties the list.
void DestroyAll(std::ranges::range auto& styles) {
  for (const auto& style : styles) {
    if (style) style->object().Destroy();
  }
  styles.clear();
}

}  // namespace Nerq::StyleUtility
