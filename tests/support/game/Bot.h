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

/// Plays a level as a fair player would: it looks at the drawn field and the HUD, and acts only through fingers and
/// keys. It keeps enemies at shooting distance, dodges their shots, fetches loot, turns from what it ran into and
/// picks cards (unless it favours one dealt) and, unless told to leave them, the slot machine's prizes at random.
class Bot {
 public:
  enum class Style { Kite, StandStill };

  explicit Bot(Game& game, std::uint32_t seed = 1, Style style = Style::Kite)
      : game_(game), random_(engine::Random::FromIndex(seed)), style_(style) {}

  /// From now on, whenever a card of one of these titles is dealt, takes it rather than one at random.
  void Favour(std::vector<std::string> titles) { favourites_ = std::move(titles); }
  /// From now on, lets the slot machine's prizes lie, as a player busy with the battle does.
  void LeavePrizes() { picksPrizes_ = false; }
  /// Plays until the level is won or lost, the condition holds or the seconds have passed. It can be called again.
  const Outcome& Play(float seconds = 900, const std::function<bool()>& until = {});
  /// How it has gone so far.
  const Outcome& outcome() const { return outcome_; }
  /// The frame that it last looked at, before it decided what to do.
  const Frame& seen() const { return seen_; }

 private:
  /// A way that she could not go, avoided for a while.
  struct Blocked {
    glm::vec3 heading;
    int decisions;
  };

  void Move(const Frame& frame, glm::vec3 hero);
  void AnswerCards();
  void Record(const Frame& frame, float seconds);

  Game& game_;
  engine::Random random_;
  Style style_;
  std::vector<std::string> favourites_;
  bool picksPrizes_ = true;
  glm::vec3 heading_;
  glm::vec3 lastPosition_;
  std::vector<Blocked> blocked_;
  Frame seen_;
  Outcome outcome_;
};

}  // namespace test
