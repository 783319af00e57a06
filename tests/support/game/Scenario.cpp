/*
 * Looks its singletons up afresh at each call, so nothing here holds on to a world or level
 * between calls. Spawn waits for a prefab to load before it places an instance, and
 * StartInTheLobby has the login manager run a service task with the current user's id.
 */
#include "tests/support/game/Scenario.h"

#include "character/components/ThirdPersonPlayer.h"
#include "combat/components/PrefabLoader.h"
#include "engine/ecs/Transforms.h"
#include "level/components/LevelStatus.h"
#include "level/components/SpawnerDefinition.h"
#include "startup/lobby/LoginManager.h"

namespace test {

using namespace Kestrova;

ecs::Entity Scenario::hero() const {
  // The stored entity may no longer exist although the player singleton does, so both are checked.
  const auto* player = world().FindSingleton<const ThirdPersonPlayer>();
  return player && world().Exists(player->ControlledCharacter) ? player->ControlledCharacter : ecs::Entity();
}

LevelStatus& Scenario::status() const { return world().Singleton<LevelStatus>(); }

void Scenario::StopTheWaves() { world().Destroy(world().SingletonEntity<SpawnerDefinitionData>()); }

glm::vec3 Scenario::heroPosition() const { return world().Get<const ecs::LocalTransform>(hero()).position; }

ecs::Entity Scenario::Spawn(std::string_view name, glm::vec3 position) {
  ecs::Entity prefab;
  // Asks again at each check until a root comes back, and keeps it for the instance below.
  Await(name, [&] {
    prefab = engine::Get<PrefabLoader>().TryGetOrLoadPrefabRoot(ecs::TemplateRef(name));
    return static_cast<bool>(prefab);
  });
  const ecs::Entity entity = world().Instantiate(prefab);
  world().Get<ecs::LocalTransform>(entity).position = position;
  return entity;
}

void Scenario::StartInTheLobby(const std::function<engine::Task(IUserData&, std::uint32_t player)>& task) {
  LoginManager& lobby = *LoginManager::instance();
  lobby.StartTask(task(*IUserData::instance(), *lobby.userID()));
}

}  // namespace test
