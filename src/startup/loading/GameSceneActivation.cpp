/*
 * Holds the level's scene back while the content catalog's state still comes before `Ready`.
 */
#include "startup/loading/GameSceneActivation.h"

#include "engine/core/Engine.h"
#include "engine/ecs/ContentCatalog.h"

namespace Kestrova {

bool GameSceneActivation() {
  using engine::ecs::ContentCatalog;
  return engine::Get<ContentCatalog>().state() < ContentCatalog::State::Ready;
}

}  // namespace Kestrova
