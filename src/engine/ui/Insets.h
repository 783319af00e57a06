#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
class Reader;
}  // namespace engine

namespace engine::ui {

/// Room kept free inside a rectangle. Content writes one number, [sides, ends] or [left, bottom, right, top].
struct Insets {
  static void Describe(Type<Insets>& type);

  glm::vec2 total() const { return low + high; }
  Rect Shrink(const Rect& rect) const { return {rect.min + low, rect.max - high}; }

  /// At the left and the bottom.
  glm::vec2 low;
  /// At the right and the top.
  glm::vec2 high;

 private:
  void Read(const Node& node, Reader& reader);
};

}  // namespace engine::ui
