/*
 * Finishes a loaded mesh: it takes over the geometry at rest, checks the clips against the frame
 * texture, and sets up the shader values and the shared definition. Finish uses up the loaded
 * shape and clips, so it can run only once.
 */
#include "presentation/rendering/AnimatedMesh.h"

#include "engine/core/Type.h"

namespace Nerq {

void AnimatedMesh::Describe(engine::Type<AnimatedMesh>& type) {
  type.Required("rest", &AnimatedMesh::rest_)
      .Required("frames", &AnimatedMesh::frames_)
      .Required("bounds", &AnimatedMesh::reach_)
      .Required("frameCountPerSecond", &AnimatedMesh::frameCountPerSecond_)
      .Required("clips", &AnimatedMesh::clips_)
      .AfterLoad(&AnimatedMesh::Finish);
}

void AnimatedMesh::Finish() {
  if (!rest_ || !frames_ || clips_.empty()) throw engine::Error("an animated mesh needs a shape, frames and clips");
  Edit() = std::exchange(rest_, nullptr)->geometry();
  set_bounds(reach_);

  // A frame takes one pixel per vertex and one more. With 99 vertices that is 100 pixels, so a
  // texture of 256 by 256 holds 655 whole frames.
  const int pixelsPerFrame = static_cast<int>(geometry().vertices.size()) + 1;
  const int frameCount = frames_->size().x * frames_->size().y / pixelsPerFrame;
  for (const auto& clip : clips_) {
    // Subtracting keeps large counts from overflowing. Of 655 frames, a clip that starts at 600
    // may have 55.
    if (clip.startFrame < 0 || clip.frameCount < 1 || clip.frameCount > frameCount - clip.startFrame) {
      throw engine::Error("the clip {} lies outside the frames", clip.name);
    }
  }
  values.Set("_Frames", frames_);
  values.Set("_PixelsPerFrame", pixelsPerFrame);

  // Reads the number of clips before they are moved away below.
  const InstanceAnimationDefinition::Renderer renderer{.pixelCountPerFrame = pixelsPerFrame,
                                                       .clipCount = static_cast<int>(clips_.size())};
  definition_ = std::make_shared<InstanceAnimationDefinition>(
      InstanceAnimationDefinition{frameCountPerSecond_, std::move(clips_), {renderer}});
}

}  // namespace Nerq
