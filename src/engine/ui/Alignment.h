#pragma once

#include <glm/glm.hpp>

namespace engine::ui {

/// Where something sits in a rectangle that is larger than it.
enum class Alignment { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// The same place as fractions: (0, 0) is the bottom left and (1, 1) the top right.
inline glm::vec2 PivotOf(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return glm::vec2(index % 3, index / 3) * 0.5f;
}

}  // namespace engine::ui
