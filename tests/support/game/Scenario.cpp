#include "tests/support/game/Scenario.h"

#include "character/components/ThirdPersonPlayer.h"
#include "level/components/LevelStatus.h"
#include "startup/lobby/LoginManager.h"

namespace test {

using namespace Kestrova;

ecs::Entity Scenario::hero() const {
  const auto* player = world().FindSingleton<const ThirdPersonPlayer>();
  return player && world().Exists(player->ControlledCharacter) ? player->ControlledCharacter : ecs::Entity();
}

LevelStatus& Scenario::status() const { return world().Singleton<LevelStatus>(); }

void Scenario::StartInTheLobby(const std::function<engine::Task(IUserData&, std::uint32_t player)>& task) {
  LoginManager& lobby = *LoginManager::instance();
  lobby.StartTask(task(*IUserData::instance(), *lobby.userID()));
}

}  // namespace test
