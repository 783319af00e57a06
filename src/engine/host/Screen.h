#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

enum class Orientation { Portrait, Landscape };

/// The surface that the game is shown on, in pixels from its bottom-left corner. The window, or a test, sets it.
class Screen {
 public:
  static constexpr glm::ivec2 kFirstSize{540, 960};

  /// Never less than one pixel each way.
  glm::ivec2 size() const { return size_; }
  void set_size(glm::ivec2 size) { size_ = glm::max(size, 1); }

  /// The part that no notch or system bar covers; the whole screen unless it was set.
  Rect safeArea() const { return safeArea_.value_or(Rect{{0, 0}, size_}); }
  void set_safeArea(const Rect& area) { safeArea_ = area; }

  Orientation orientation() const { return size_.x < size_.y ? Orientation::Portrait : Orientation::Landscape; }

  /// False while the window is minimised: frames still run, but nothing is drawn.
  bool isVisible() const { return isVisible_; }
  void set_isVisible(bool isVisible) { isVisible_ = isVisible; }

 private:
  glm::ivec2 size_ = kFirstSize;
  std::optional<Rect> safeArea_;
  bool isVisible_ = true;
};

}  // namespace engine
