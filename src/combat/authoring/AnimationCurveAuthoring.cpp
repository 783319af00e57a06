/*
 * Describes the fields of the two curve authoring types for loading and bakes them into
 * components. The clock always gets its time, delta and speed, while a loop length, key frames and
 * messages are added only when given. A transform gets its curves and, if relative, a starting
 * pose as well.
 */
#include "combat/authoring/AnimationCurveAuthoring.h"

#include "engine/core/Type.h"
#include "engine/ecs/ComponentRegistry.h"
#include "presentation/components/Message.h"

namespace Kestrova {

void AnimationCurveAuthoring::KeyFrame::Describe(engine::Type<KeyFrame>& type) {
  type.Required("time", &KeyFrame::time).Required("entity", &KeyFrame::entity).Required("active", &KeyFrame::active);
}

void AnimationCurveAuthoring::Describe(engine::Type<AnimationCurveAuthoring>& type) {
  type.Field("speed", &AnimationCurveAuthoring::speed)
      .Field("length", &AnimationCurveAuthoring::length)
      .Field("keyFrames", &AnimationCurveAuthoring::keyFrames)
      .Field("messages", &AnimationCurveAuthoring::messages);
}

void AnimationCurveAuthoring::Bake(ecs::Baker& baker) const {
  // Leaving the length out is valid and means no loop. A bad length throws before any component
  // has been added.
  if (length && !engine::IsSet(*length)) throw engine::Error("a loop needs a positive length");
  baker.Add<AnimationCurveTime>();
  baker.Add<AnimationCurveDelta>();
  baker.Add(AnimationCurveSpeed{speed});
  if (length) baker.Add(AnimationCurveRoot{*length});
  if (!keyFrames.empty()) BakeKeyFrames(baker);
  if (!messages.empty()) {
    baker.Add(messages);
    baker.Add<Message>();
  }
}

void AnimationCurveAuthoring::BakeKeyFrames(ecs::Baker& baker) const {
  auto definition = std::make_shared<AnimationCurveBoolDefinition>();
  ecs::Buffer<AnimationCurveEntity> entities;
  for (const KeyFrame& key : keyFrames) {
    // Stores each entity once and lets the keys refer to it by index: keys for A, B and A give the
    // entities A, B and the indices 0, 1, 0. When nothing is found, the index equals the size,
    // which is just where push_back puts the new entry.
    const int index = std::ranges::find(entities, key.entity, &AnimationCurveEntity::value) - entities.begin();
    if (index == std::ssize(entities)) entities.push_back({key.entity});
    definition->keyFrames.push_back({key.time, index, key.active});
  }
  // Sorting moves only the keys; their indices stay right because the entity buffer keeps its
  // order.
  std::ranges::sort(definition->keyFrames);
  baker.Add(AnimationCurveActive{std::move(definition)});
  baker.Add(std::move(entities));
}

void AnimationCurveTransformAuthoring::Describe(engine::Type<AnimationCurveTransformAuthoring>& type) {
  type.Field("position", &AnimationCurveTransform::position)
      .Field("rotation", &AnimationCurveTransform::rotation)
      .Field("scale", &AnimationCurveTransform::scale)
      .Field("relative", &AnimationCurveTransformAuthoring::relative);
}

void AnimationCurveTransformAuthoring::Bake(ecs::Baker& baker) const {
  // Copies only the curves. The relative flag is not kept, but shows in whether
  // AnimationCurveMotion is present.
  baker.Add(AnimationCurveTransform(*this));
  if (!relative) return;

  if (scale && !std::ranges::all_of(scale->keys, engine::IsSet<float>, &engine::Curve::Key::value)) {
    throw engine::Error("a relative scale must stay positive");
  }
  // The clock starts at 0, so the pose at that time is the base from which the first change is
  // measured.
  Evaluate(0, baker.Add<AnimationCurveMotion>().localTransform);
}

}  // namespace Kestrova
