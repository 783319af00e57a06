#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

/// A short preview film: pictures shown one after another at a steady rate.
class VideoClip final : public Asset {
 public:
  static void Describe(Type<VideoClip>& type);

  /// Seconds from the first frame to the end of the last.
  float duration() const { return frameRate > 0 ? static_cast<float>(frames.size()) / frameRate : 0; }

  std::vector<std::shared_ptr<Sprite>> frames;
  /// Frames a second.
  float frameRate = 30;
};

}  // namespace engine
