/*
 * Names the fields of the lobby's cells for the engine's type descriptions, and passes the drag of
 * the level list on to a cell's progress bar.
 */
#include "startup/lobby/LevelStyle.h"

#include "engine/core/Type.h"

namespace Kestrova {

void StageRewardStyle::Describe(engine::Type<StageRewardStyle>& type) {
  type.Field("onSprite", &StageRewardStyle::onSprite).Field("onDestroy", &StageRewardStyle::onDestroy);
}

void StageStyle::Describe(engine::Type<StageStyle>& type) {
  type.Field("onTitle", &StageStyle::onTitle)
      .Field("onHot", &StageStyle::onHot)
      .Field("onSelected", &StageStyle::onSelected)
      .Field("onDestroy", &StageStyle::onDestroy)
      .Field("toggle", &StageStyle::toggle)
      .Field("rewardStyle", &StageStyle::rewardStyle)
      .Field("ranks", &StageStyle::ranks);
}

// `stageStyle` is required because the lobby clones it without a test; it does test `toggle`
// before use.
void LevelStyle::Scene::Describe(engine::Type<Scene>& type) {
  type.Field("onActiveFirst", &Scene::onActiveFirst)
      .Field("onActive", &Scene::onActive)
      .Field("onActiveDiff", &Scene::onActiveDiff)
      .Field("root", &Scene::root)
      .Field("toggle", &Scene::toggle)
      .Required("stageStyle", &Scene::stageStyle);
}

// `OnSubmit` uses `toggle` without a test, so it is required, while `OnScrollRectDrag` copes with
// a cell that has no `progressbar`.
void LevelStyle::Describe(engine::Type<LevelStyle>& type) {
  type.Field("onEnergy", &LevelStyle::onEnergy)
      .Field("onTitle", &LevelStyle::onTitle)
      .Required("toggle", &LevelStyle::toggle)
      .Field("progressbar", &LevelStyle::progressbar)
      .Field("scenes", &LevelStyle::scenes);
}

void LevelStyle::OnScrollRectDrag(float closeness) {
  if (progressbar) progressbar->set_value(closeness);
}

}  // namespace Kestrova
