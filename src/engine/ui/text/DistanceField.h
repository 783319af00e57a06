#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine::ui {

/// A picture of one byte a pixel, top row first.
struct Bitmap {
  glm::ivec2 size;
  std::vector<uint8_t> pixels;
};

/// Turns the coverage of a shape into its distance field at half the resolution: 0.5 on the edge, falling to 0 at
/// `spread` pixels (of the result) outside it and rising to 1 as far inside.
Bitmap MakeDistanceField(const Bitmap& coverage, int spread);

}  // namespace engine::ui
