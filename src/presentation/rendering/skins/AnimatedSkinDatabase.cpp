/*
 * Turns a mesh's clips into named frame ranges after loading, and looks them up by name. ListClips
 * has to fill the list before the first lookup, since the index is not rebuilt once it has entries
 * and later additions would not be found.
 */
#include "presentation/rendering/skins/AnimatedSkinDatabase.h"

#include "engine/core/Type.h"
#include "presentation/rendering/AnimatedMesh.h"

namespace Nerq {

void AnimatedSkinDatabase::Describe(engine::Type<AnimatedSkinDatabase>& type) {
  type.Required("mesh", &AnimatedSkinDatabase::mesh_).AfterLoad(&AnimatedSkinDatabase::ListClips);
}

int AnimatedSkinDatabase::FindAnimationIndex(const std::string& name) const {
  if (nameIndices_.empty()) {
    // emplace keeps the first of several clips with the same name.
    for (int i = 0; i < std::ssize(animations); ++i) nameIndices_.emplace(animations[i].name, i);
  }
  const auto found = nameIndices_.find(name);
  return found != nameIndices_.end() ? found->second : kNoAnimation;
}

void AnimatedSkinDatabase::ListClips() {
  if (!mesh_) throw engine::Error("there is no mesh to take the clips from");
  for (const auto& clip : mesh_->definition()->clips) {
    animations.push_back({clip.name.str(), clip.startFrame, clip.frameCount});
  }
}

void AnimatedSkinTransition::Describe(engine::Type<AnimatedSkinTransition>& type) {
  type.Required("animationName", &AnimatedSkinTransition::animationName)
      .Field("isLoop", &AnimatedSkinTransition::isLoop)
      .Field("offsetSeconds", &AnimatedSkinTransition::offsetSeconds)
      .Field("next", &AnimatedSkinTransition::next);
}

}  // namespace Nerq
