#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"
#include "engine/render/ShaderValues.h"

namespace test {

/// One model drawn on the screen: an instanced draw gives one of these for each matrix.
struct Drawn {
  std::string mesh;
  std::string material;
  glm::mat4 model;
  /// How the camera that drew it saw the world, and where on the screen, in pixels from the bottom left.
  glm::mat4 viewProjection;
  engine::Rect viewport;
  /// What the draw gave its material's shader beside the material's own.
  engine::ShaderValues values;

  glm::vec3 position() const { return model[3]; }
  /// Where a point of the world showed on the screen, in pixels from the bottom left.
  glm::vec2 ScreenOf(glm::vec3 point) const;
};

/// What a frame drew on the screen, in the order it drew it.
struct Frame {
  std::vector<Drawn> draws;
  /// What it drew into render textures, such as the views of models that the screens show.
  std::vector<Drawn> intoTextures;

  /// The draws on the screen whose mesh has a name with this in it.
  std::vector<Drawn> Of(std::string_view meshPart) const { return Of(draws, meshPart); }
  std::vector<Drawn> IntoTexturesOf(std::string_view meshPart) const { return Of(intoTextures, meshPart); }

 private:
  static std::vector<Drawn> Of(const std::vector<Drawn>& draws, std::string_view meshPart);
};

/// For as long as it lives, notes what each frame draws on the screen and passes every call on to the device that
/// was drawing before, pixels and all. Nothing else may change the device while it lives.
class DrawRecorder {
 public:
  DrawRecorder();
  ~DrawRecorder();
  DrawRecorder(const DrawRecorder&) = delete;
  DrawRecorder& operator=(const DrawRecorder&) = delete;

  /// The last frame that was presented; empty before the first.
  const Frame& frame() const;

 private:
  class Device;

  Device* device_;
};

}  // namespace test
