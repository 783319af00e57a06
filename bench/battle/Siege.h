#pragma once

#include "battle-extensions/components/Locks.h"
#include "engine/core/Random.h"
#include "engine/ecs/Query.h"
#include "tests/support/game/Scenario.h"

namespace bench {

/// The last level, with a horde of the game's enemies pressing in on a hero who holds five skills at their highest and
/// a super weapon. Nobody dies, and bullets are topped up as they go, so that every frame has the same work; every hit
/// shows its damage in figures, as in play. A springboard lies under her whenever her weapon rests and another beside
/// her, and the slot machine spins all along.
class Siege {
 public:
  /// The largest hordes do not fit between the arena's walls.
  enum class Ground { Arena, Plain };

  Siege(int enemyCount, Ground ground);

  /// The seconds of each of so many whole frames, which hold one fixed step each.
  std::vector<double> TimeFrames(int count);

 private:
  /// Marks the bullets that are topped up, apart from those that the hero and the spitters fire by themselves.
  template <bool isHostile>
  struct Volley {};

  void ArmHero();
  void LevelGround();
  void RaiseHorde();
  void Step();
  void LayBoards();
  void Spin();
  void TopUp(const ecs::BasicQuery& flying, std::string_view bullet, float speed, auto mark);
  ecs::Entity Place(std::string_view name, glm::vec3 position);
  void CheckResult() const;
  /// The level's world.
  ecs::World& world() const { return game_.world(); }

  int enemyCount_;
  /// Of the horde, once it has closed in.
  float radius_;
  test::Scenario game_;
  /// Entering the level starts the game anew, with a world of its own, to which the queries below belong.
  struct Entry {
    explicit Entry(test::Scenario& game) { game.EnterLevel(3); }
  } entry_{game_};
  engine::Random random_ = engine::Random::FromIndex(1);
  std::vector<ecs::Entity> horde_;
  int frames_ = 0;
  int spins_ = 0;
  int boards_ = 0;
  ecs::Query<Volley<false>> arrows_;
  ecs::Query<Volley<true>> orbs_;
  ecs::Query<const Kestrova::Mini_LockLineComponent> frost_;
  bool hasFrostFallen_ = false;
};

}  // namespace bench
