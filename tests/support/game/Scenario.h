#pragma once

#include "engine/ecs/World.h"
#include "engine/scene/Scenes.h"
#include "playerdata/IUserData.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
struct LevelStatus;
}

namespace test {

/// The game for scenarios: they play it as `Game` does, and also reach into the world, the scene's behaviours and
/// the player-data service, to set up or read what play would take too long to bring about.
class Scenario : public Game {
 public:
  using Game::Game;

  ecs::World& world() const { return engine::Get<ecs::World>(); }
  /// Null outside a level and after her defeat.
  ecs::Entity hero() const;
  Kestrova::LevelStatus& status() const;
  /// Where she stands.
  glm::vec3 heroPosition() const;
  /// Stops the waves of the stage being played, also those already under way.
  void StopTheWaves();
  /// Puts what the content names, as "enemies/slime" or "pickups/heart", into the level at a place, once it has loaded.
  ecs::Entity Spawn(std::string_view name, glm::vec3 position);

  template <class T>
  std::vector<T*> All() const {
    return engine::Get<engine::Scenes>().FindAll<T>();
  }

  /// In the lobby, the one answer of an operation of the player-data service for the player.
  template <class Answer, class... Parameter>
  Answer Ask(engine::Task (Kestrova::IUserData::*operation)(Parameter...), auto... arguments) {
    std::optional<Answer> answer;
    StartInTheLobby([&](Kestrova::IUserData& service, std::uint32_t player) {
      return (service.*operation)(player, arguments..., [&](Answer given) { answer = given; });
    });
    Await("an answer", [&] { return answer.has_value(); });
    return *answer;
  }

 private:
  static void StartInTheLobby(const std::function<engine::Task(Kestrova::IUserData&, std::uint32_t player)>& task);
};

}  // namespace test
