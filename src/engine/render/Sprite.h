#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

/// A picture that takes up part of a texture.
class Sprite : public Asset {
 public:
  static void Describe(Type<Sprite>& type);

  std::shared_ptr<Texture> texture;
  Rect uv{{0, 0}, {1, 1}};
  /// As designed, in canvas units, however many pixels it has.
  glm::vec2 size{};
  /// The left, bottom, right and top margins that nine-slicing does not stretch, in canvas units.
  glm::vec4 border{};
};

}  // namespace engine
