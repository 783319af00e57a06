/*
 * Bakes an animated mesh into components that may be split over two entities. The one that is
 * drawn gets the render components and the current frame, while this one gets the clip data, the
 * status and the messages. A buffer entry links the two, so that the animation can write its frame
 * to the drawn entity.
 */
#include "presentation/rendering/authoring/InstanceAnimationAuthoring.h"

#include "engine/ecs/ComponentRegistry.h"
#include "presentation/components/Message.h"

namespace Nerq {
namespace {

using Clip = InstanceAnimationDefinition::Clip;

int ClipNamed(const InstanceAnimationDefinitionData& data, std::string_view name) {
  const int index = data.IndexOfClip(name);
  if (index == InstanceAnimationDefinition::kNoClip) throw engine::Error("the mesh has no clip named {}", name);
  return index;
}

// Without a looping clip the answer is kNoClip, which is no error here, unlike an unknown name in
// ClipNamed.
int FirstLoop(const std::vector<Clip>& clips) {
  const auto loop = std::ranges::find(clips, Clip::WrapMode::Loop, &Clip::wrapMode);
  return loop != clips.end() ? static_cast<int>(loop - clips.begin()) : InstanceAnimationDefinition::kNoClip;
}

}  // namespace

void InstanceAnimationAuthoring::Describe(engine::Type<InstanceAnimationAuthoring>& type) {
  type.Required("mesh", &InstanceAnimationAuthoring::mesh)
      .Field("material", &InstanceAnimationAuthoring::material)
      .Field("renderer", &InstanceAnimationAuthoring::renderer)
      .Field("startClip", &InstanceAnimationAuthoring::startClip)
      .Field("defaultClip", &InstanceAnimationAuthoring::defaultClip)
      .Field("messages", &InstanceAnimationAuthoring::messages)
      .Shorthand("mesh");
}

void InstanceAnimationAuthoring::Bake(ecs::Baker& baker) const {
  ecs::Baker drawn = renderer ? baker.For(renderer) : baker;
  const RenderAuthoring render{.mesh = mesh,
                               .material = material ? material : StandardMaterial("materials/animated"),
                               .constants = RenderAuthoring::Constants{"SkinnedData", "RenderSkinnedData"}};
  // Has to come first: it throws when there is no mesh, and the lines below rely on having one.
  render.Bake(drawn);

  const InstanceAnimationDefinition& definition = *mesh->definition();
  InstanceAnimationDefinitionData data{.clipCount = static_cast<int>(definition.clips.size()),
                                       .definition = mesh->definition()};
  data.defaultClipIndex = defaultClip.empty() ? FirstLoop(definition.clips) : ClipNamed(data, defaultClip);
  // Clip 0 exists, since AnimatedMesh refuses to load without clips.
  const int start = startClip.empty() ? 0 : ClipNamed(data, startClip);
  // Sets the first frame of the start clip, so the entity has a valid pose before any animation
  // update.
  drawn.Add(definition.renderers.front().Evaluate(definition.clips[start].startFrame));
  baker.Add(data);
  baker.Add(InstanceAnimationStatus{start});
  baker.Add(ecs::Buffer<InstanceSkinnedMeshRenderer>{{0, drawn.entity()}});
  if (messages.empty()) return;

  // The indices are dropped; this only makes a wrong clip name fail while baking instead of when
  // the message comes.
  for (const InstanceAnimationMessage& message : messages) ClipNamed(data, message.clipName);
  baker.Add(messages);
  baker.Add<Kestrova::Message>();
}

}  // namespace Nerq
