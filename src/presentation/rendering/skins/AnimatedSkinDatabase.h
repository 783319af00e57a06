#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"

namespace Nerq {

class AnimatedMesh;

/// The clips of an animated mesh as ranges of its frames.
class AnimatedSkinDatabase final : public engine::Asset {
 public:
  static constexpr int kNoAnimation = -1;

  struct Animation {
    std::string name;
    int startFrame = 0;
    int frameCount = 0;
  };

  static void Describe(engine::Type<AnimatedSkinDatabase>& type);

  /// The names are read at the first call.
  int FindAnimationIndex(const std::string& name) const;

  std::vector<Animation> animations;

 private:
  void ListClips();

  std::shared_ptr<const AnimatedMesh> mesh_;
  mutable std::unordered_map<std::string, int> nameIndices_;
};

/// One link of a chain of clips. Each plays through once, less its offset.
class AnimatedSkinTransition final : public engine::Asset {
 public:
  static void Describe(engine::Type<AnimatedSkinTransition>& type);

  /// Of the last link: whether its clip goes on looping or rests on its last frame.
  bool isLoop = true;
  float offsetSeconds = 0;
  std::string animationName;
  std::shared_ptr<const AnimatedSkinTransition> next;
};

}  // namespace Nerq
