/*
 * Refills both buffers from the default stages in one pass, so entry i of either one describes
 * track i.
 */
#include "level/components/LevelDefinition.h"

namespace Kestrova {

void LevelDefinition::StartTracks(ecs::Buffer<LevelStage>& tracks, ecs::Buffer<LevelStageResultStatus>& masks) const {
  tracks.clear();
  masks.clear();
  for (const DefaultStage& stage : defaultStages) {
    tracks.push_back({stage.index});
    masks.push_back({stage.layerMaskInclude, stage.layerMaskExclude});
  }
}

}  // namespace Kestrova
