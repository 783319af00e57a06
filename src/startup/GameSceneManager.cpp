/*
 * Counts the starts of each scene in a stored integer, raises an event on the first one, and
 * offers a method that loads the configured default scene through the asset manager.
 */
#include "startup/GameSceneManager.h"

#include "engine/core/Type.h"
#include "engine/scene/Scenes.h"
#include "playerdata/stored/Stored.h"
#include "startup/loading/GameAssetManager.h"

namespace Kestrova {

void GameSceneManager::Describe(engine::Type<GameSceneManager>& type) {
  type.Field("_onNew", &GameSceneManager::_onNew)
      .Field("_defaultSceneName", &GameSceneManager::_defaultSceneName)
      .Method("LoadToDefault", &GameSceneManager::LoadToDefault);
}

void GameSceneManager::LoadToDefault() { GameAssetManager::instance()->LoadScene(_defaultSceneName); }

void GameSceneManager::OnStart() {
  // The scene's name is part of the key, so every scene has its own count, and renaming a scene
  // makes it new again.
  const StoredInt visits("GameSceneManagerNew" + engine::Get<engine::Scenes>().name());
  // The count is read before it is raised: at 0 the event fires and the count becomes 1, so the
  // next start stays silent.
  if (visits.value() == 0) _onNew.Invoke();
  visits.Add(1);
}

}  // namespace Kestrova
