/*
 * Works out which baked frame a clip shows at a given time, and writes it to the entities that
 * draw it. InstanceAnimationStatus advances the time, the clip turns it into a frame, and each
 * renderer turns that into shader data. The result tells the caller whether the clip is still
 * playing.
 */
#include "presentation/rendering/components/InstanceAnimation.h"

#include "engine/core/Lists.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"
#include "engine/ecs/World.h"

namespace Nerq {

void InstanceAnimationDefinition::Clip::Describe(engine::Type<Clip>& type) {
  type.Required("name", &Clip::name)
      .Field("wrapMode", &Clip::wrapMode)
      .Required("startFrame", &Clip::startFrame)
      .Required("frameCount", &Clip::frameCount);
}

int InstanceAnimationDefinition::Clip::GetOffsetFrame(int currentFrame, bool& isPlaying) const {
  // With 10 frames, frame 12 of a loop becomes 2 and plays on; in any other mode it stays at 9 and
  // counts as ended. The count must not be zero, which InstanceAnimationStatus::Evaluate checks
  // beforehand.
  isPlaying = wrapMode == WrapMode::Loop || currentFrame < frameCount;
  return isPlaying ? currentFrame % frameCount : frameCount - 1;
}

int InstanceAnimationDefinition::Clip::Evaluate(float time, int frameCountPerSecond, bool& isPlaying) const {
  // Half a second at 30 frames per second is frame 15, so a clip of 20 frames that starts at 100
  // gives 115. A negative time gives the first frame.
  return startFrame + GetOffsetFrame(std::max(engine::TruncateToInt(time * frameCountPerSecond), 0), isPlaying);
}

int InstanceAnimationDefinition::IndexOfClip(std::string_view name, int start, int count) const {
  // The count runs from the given start even if that is negative: a start of -1 and a count of 2
  // search clip 0 only.
  for (int i = std::max(start, 0); i < std::ssize(clips) && i - start < count; ++i) {
    if (clips[i].name == name) return i;
  }
  return kNoClip;
}

bool InstanceAnimationStatus::Evaluate(float deltaTime, std::span<const InstanceSkinnedMeshRenderer> renderers,
                                       const InstanceAnimationDefinition& definition, ecs::World& world) {
  if (!engine::IsIndexOf(clipIndex, definition.clips)) return false;
  const InstanceAnimationDefinition::Clip& clip = definition.clips[clipIndex];
  if (clip.frameCount < 1) return false;

  time += deltaTime;
  bool isPlaying = false;
  const int frame = clip.Evaluate(time, definition.frameCountPerSecond, isPlaying);
  for (const auto& [index, entity] : renderers) {
    if (!engine::IsIndexOf(index, definition.renderers)) continue;
    const InstanceAnimationDefinition::Renderer& renderer = definition.renderers[index];
    auto* shown = world.Find<RenderSkinnedData>(entity);
    // Entities without the component, and renderers that are not part of this clip, keep what they
    // show.
    if (shown && renderer.IsInClip(clipIndex)) *shown = renderer.Evaluate(frame);
  }
  return isPlaying;
}

void InstanceAnimationMessage::Describe(engine::Type<InstanceAnimationMessage>& type) {
  type.Required("messageName", &InstanceAnimationMessage::messageName)
      .Field("messageValue", &InstanceAnimationMessage::messageValue)
      .Field("clipName", &InstanceAnimationMessage::clipName)
      .Shorthand("messageName")
      .AfterLoad([](InstanceAnimationMessage& message) {
        // A message given by its name alone starts the clip of the same name.
        if (message.clipName.empty()) message.clipName = message.messageName;
      });
}

}  // namespace Nerq
