#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "presentation/rendering/components/InstanceAnimation.h"

namespace Nerq {

/// A mesh with the frames that the packer baked from its clips. Its geometry is the pose at rest, and its bounds hold
/// every frame.
class AnimatedMesh final : public engine::Mesh {
 public:
  static void Describe(engine::Type<AnimatedMesh>& type);

  /// It has at least one clip, and this mesh as its one renderer.
  const std::shared_ptr<const InstanceAnimationDefinition>& definition() const { return definition_; }

 private:
  void Finish();

  std::shared_ptr<const engine::Mesh> rest_;
  std::shared_ptr<const engine::Texture> frames_;
  engine::Bounds reach_;
  int frameCountPerSecond_ = 0;
  std::vector<InstanceAnimationDefinition::Clip> clips_;
  std::shared_ptr<const InstanceAnimationDefinition> definition_;
};

}  // namespace Nerq
