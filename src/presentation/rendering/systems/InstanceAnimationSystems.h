#pragma once

#include "engine/ecs/System.h"
#include "presentation/components/Message.h"
#include "presentation/rendering/components/InstanceAnimation.h"

namespace Nerq {

/// Advances the clips of instanced entities. One that ends gives way to the default clip, or else stops the animation.
class InstanceAnimationSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<InstanceSkinnedMeshRenderer, InstanceAnimationDefinitionData, InstanceAnimationStatus> animated_;
};

/// Takes the messages that start a clip out of the buffers of animating entities, before they could be delivered.
class InstanceAnimationMessageSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<InstanceAnimationMessage, InstanceAnimationDefinitionData, InstanceAnimationStatus, Kestrova::Message>
      addressed_;
};

}  // namespace Nerq
