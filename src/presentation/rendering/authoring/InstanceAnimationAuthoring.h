#pragma once

#include "presentation/rendering/AnimatedMesh.h"
#include "presentation/rendering/authoring/RenderAuthoring.h"

namespace Nerq {

/// Draws an animated mesh, whose clips the messages of this entity start.
struct InstanceAnimationAuthoring {
  static void Describe(engine::Type<InstanceAnimationAuthoring>& type);

  void Bake(ecs::Baker& baker) const;

  std::shared_ptr<const AnimatedMesh> mesh;
  /// The lit one for animated meshes, if none is given.
  std::shared_ptr<const engine::Material> material;
  /// The entity at which it is drawn, if not this one.
  ecs::Entity renderer;
  /// Left out, these are the first clip and the first that loops.
  std::string startClip;
  std::string defaultClip;
  ecs::Buffer<InstanceAnimationMessage> messages;
};

}  // namespace Nerq
