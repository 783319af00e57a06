#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/FixedString.h"
#include "engine/core/Object.h"
#include "engine/ecs/Component.h"

namespace engine::ecs {
class World;
}

namespace Nerq {

/// Where the current frame of an instance lies in the baked pixels. The shader reads it as the instance's constants.
struct RenderSkinnedData {
  std::uint32_t pixelOffset = 0;
  /// The layer of the pixels.
  float depth = 0;
};

/// The clips of baked animation, and where each mesh that plays them has its frames.
struct InstanceAnimationDefinition {
  static constexpr int kNoClip = -1;

  struct Clip {
    enum class WrapMode { Normal, Loop };

    static void Describe(engine::Type<Clip>& type);

    /// Both need a clip with frames. One that has run out rests on its last.
    int GetOffsetFrame(int currentFrame, bool& isPlaying) const;
    int Evaluate(float time, int frameCountPerSecond, bool& isPlaying) const;

    engine::FixedString128 name;
    WrapMode wrapMode = WrapMode::Normal;
    int startFrame = 0;
    int frameCount = 0;
  };

  struct Renderer {
    bool IsInClip(int clipIndex) const { return clipStartIndex <= clipIndex && clipIndex < clipStartIndex + clipCount; }
    RenderSkinnedData Evaluate(int frame) const {
      return {static_cast<std::uint32_t>(pixelOffset + frame * pixelCountPerFrame), static_cast<float>(depthIndex)};
    }

    int depthIndex = 0;
    int pixelOffset = 0;
    int pixelCountPerFrame = 0;
    /// The clips that it has frames for.
    int clipStartIndex = 0;
    int clipCount = 0;
  };

  /// The first clip of that name in a range, or kNoClip.
  int IndexOfClip(std::string_view name, int start, int count) const;

  int frameCountPerSecond = 0;
  std::vector<Clip> clips;
  std::vector<Renderer> renderers;
};

/// The clips that an entity may play.
struct InstanceAnimationDefinitionData {
  int IndexOfClip(std::string_view name) const { return definition->IndexOfClip(name, clipStartIndex, clipCount); }

  /// What plays when a clip has ended. Without one, the animation stops for good.
  int defaultClipIndex = InstanceAnimationDefinition::kNoClip;
  int clipStartIndex = 0;
  int clipCount = 0;
  std::shared_ptr<const InstanceAnimationDefinition> definition;
};

/// An entity that shows this one's animation, and no other's.
struct InstanceSkinnedMeshRenderer {
  /// Among the definition's renderers.
  int index = 0;
  ecs::Entity entity;

  static constexpr auto kKind = ecs::kBuffer;
  static constexpr std::array kEntityFields{&InstanceSkinnedMeshRenderer::entity};
};

/// Switched on while the entity is animating.
struct InstanceAnimationStatus {
  /// Advances the clip and shows its frame on the renderers. False once it has ended.
  bool Evaluate(float deltaTime, std::span<const InstanceSkinnedMeshRenderer> renderers,
                const InstanceAnimationDefinition& definition, ecs::World& world);

  int clipIndex = 0;
  /// Seconds since the clip started.
  float time = 0;

  static constexpr auto kKind = ecs::kToggle;
};

/// A message that starts a clip instead of reaching a scene object.
struct InstanceAnimationMessage {
  static void Describe(engine::Type<InstanceAnimationMessage>& type);

  engine::FixedString128 clipName;
  engine::FixedString128 messageName;
  engine::Handle<engine::Object> messageValue;

  static constexpr auto kKind = ecs::kBuffer;
};

}  // namespace Nerq
