#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

namespace test {

/// One model drawn on the screen: an instanced draw gives one of these for each matrix.
struct Drawn {
  std::string mesh;
  std::string material;
  glm::mat4 model;

  glm::vec3 position() const { return model[3]; }
};

/// What a frame drew on the screen, in the order it drew it. Render textures are left out.
struct Frame {
  std::vector<Drawn> draws;

  /// The draws whose mesh has a name with this in it.
  std::vector<Drawn> Of(std::string_view meshPart) const;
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
