/*
 * Registers a clip's frames and frame rate as fields of its type.
 */
#include "engine/render/VideoClip.h"

#include "engine/core/Type.h"

namespace engine {

void VideoClip::Describe(Type<VideoClip>& type) {
  type.Field("frames", &VideoClip::frames).Field("frameRate", &VideoClip::frameRate);
}

}  // namespace engine
