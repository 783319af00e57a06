#pragma once

#include <optional>

#include "combat/components/AnimationCurve.h"
#include "combat/components/AnimationCurveTransform.h"
#include "engine/ecs/Baker.h"

namespace Kestrova {

/// Gives an entity a curve clock, which starts at 0, and what happens as it runs.
struct AnimationCurveAuthoring {
  struct KeyFrame {
    static void Describe(engine::Type<KeyFrame>& type);

    float time = 0;
    ecs::Entity entity;
    bool active = false;
  };

  static void Describe(engine::Type<AnimationCurveAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  float speed = 1;
  /// With one, it loops.
  std::optional<float> length;
  std::vector<KeyFrame> keyFrames;
  ecs::Buffer<AnimationCurveMessage> messages;

 private:
  void BakeKeyFrames(ecs::Baker& baker) const;
};

/// Moves an entity by curves, on its own clock or an ancestor's.
struct AnimationCurveTransformAuthoring : AnimationCurveTransform {
  static void Describe(engine::Type<AnimationCurveTransformAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  /// Adds the change of the curves to the entity's other motion, rather than placing it.
  bool relative = false;
};

}  // namespace Kestrova
