#pragma once

#include "engine/core/Random.h"
#include "tests/support/game/Game.h"

namespace test {

/// How a run of a level went.
struct Outcome {
  enum class End { Won, Lost, Unfinished };

  struct Stage {
    /// Counted from 1.
    int number = 0;
    float seconds = 0;
    int lowestHp = std::numeric_limits<int>::max();
    int lastHp = 0;
    int kills = 0;
    int mostEnemies = 0;
    /// The seconds into the stage at which each was picked.
    std::vector<int> cards;
  };

  /// A line for each stage.
  std::string ToText() const;

  End end = End::Unfinished;
  std::vector<Stage> stages;
};

/// Plays a level as a fair player would: it sees the field, and acts only through fingers and keys. It keeps enemies
/// at shooting distance, dodges their shots, fetches loot and picks cards at random.
class Bot {
 public:
  enum class Style { Kite, StandStill };

  explicit Bot(Game& game, std::uint32_t seed = 1, Style style = Style::Kite)
      : game_(game), random_(engine::Random::FromIndex(seed)), style_(style) {}

  /// Plays until the level is won or lost, the condition holds or the seconds have passed. It can be called again.
  const Outcome& Play(float seconds = 900, const std::function<bool()>& until = {});

 private:
  void Move();
  void AnswerCards();
  void Record(float seconds);

  Game& game_;
  engine::Random random_;
  Style style_;
  glm::vec3 heading_;
  glm::vec3 lastPosition_;
  Outcome outcome_;
};

}  // namespace test
