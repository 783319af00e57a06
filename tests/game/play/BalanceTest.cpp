#include "tests/support/game/Bot.h"

namespace {

using test::Bot;
using test::Outcome;

constexpr int kLastLevel = 3;

class EachLevel : public testing::TestWithParam<int> {};

TEST_P(EachLevel, IsWonByAPlayerWhoKeepsMoving) {
  test::Game game;
  if (GetParam() > 1) game.EnterLevel(GetParam());
  const Outcome outcome = Bot(game).Play();
  EXPECT_EQ(outcome.end, Outcome::End::Won);
  fmt::print("{}\n", outcome.ToText());
}

// The last one has a test of its own, below.
INSTANTIATE_TEST_SUITE_P(Balance, EachLevel, testing::Range(1, kLastLevel), testing::PrintToStringParamName());

// The last level is a test of skill: a player who keeps moving wins it more often than not, but not always.
TEST(Balance, TheLastLevelIsWonByMostButNotAllPlayersWhoKeepMoving) {
  constexpr int kSeeds = 6;
  int wins = 0, losses = 0;
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    test::Game game({.seed = seed});
    game.EnterLevel(kLastLevel);
    const Outcome outcome = Bot(game, seed).Play();
    wins += outcome.end == Outcome::End::Won;
    losses += outcome.end == Outcome::End::Lost;
    fmt::print("seed {}: {}\n", seed, outcome.ToText());
  }
  EXPECT_GE(wins * 2, kSeeds);
  EXPECT_GE(losses, 1);
}

// The guide forgives standing still; the later levels do not.
class EachLaterLevel : public testing::TestWithParam<int> {};

TEST_P(EachLaterLevel, IsLostByAPlayerWhoStandsStill) {
  test::Game game;
  game.EnterLevel(GetParam());
  const Outcome outcome = Bot(game, 1, Bot::Style::StandStill).Play();
  EXPECT_EQ(outcome.end, Outcome::End::Lost) << outcome.ToText();
}

INSTANTIATE_TEST_SUITE_P(Balance, EachLaterLevel, testing::Range(2, kLastLevel + 1), testing::PrintToStringParamName());

}  // namespace
