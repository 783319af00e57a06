#pragma once

#include "engine/scene/MessageReceiver.h"
#include "presentation/events/AnimatorParameters.h"
#include "presentation/events/Parameters.h"

namespace engine {
class AnimationEvent;
}

namespace Kestrova {

class AttributeEventReceiver;

/// Plays parameters on the animator below it. "Die" also empties the hit-point bar.
class AnimatorEventReceiver final : public engine::MessageReceiver {
 public:
  static void Describe(engine::Type<AnimatorEventReceiver>& type);

  void Play(engine::Handle<AnimatorParameters> parameters);

 private:
  void OnCreate() override;
  engine::Animator& animator();

  engine::Handle<engine::Animator> animator_;
  engine::Handle<AttributeEventReceiver> attributeEventReceiver_;
};

/// Plays parameters on an animator that is published elsewhere, such as the camera's. Without one, nothing happens.
class AnimatorComponentEventReceiver final : public engine::MessageReceiver {
 public:
  static void Describe(engine::Type<AnimatorComponentEventReceiver>& type);

  void PlayComponent(engine::Handle<AnimatorParameters> parameters);
  void PlayComponentOnAnimation(engine::Handle<engine::AnimationEvent> event);

  std::string _componentName;
};

/// Keeps the two-axis blend of the animator below it at a direction in the world, however its object turns.
class AxisEventReceiver final : public engine::MessageReceiver {
 public:
  static void Describe(engine::Type<AxisEventReceiver>& type);

  /// Parameters 0 and 1 are the bits of the direction's x and z.
  void SetAxis(engine::Handle<Parameters> parameters);

 private:
  void OnUpdate() override;
  void OnDisable() override { axis_ = {}; }
  engine::Animator& animator();

  glm::vec2 axis_;
  engine::Handle<engine::Animator> animator_;
};

}  // namespace Kestrova
