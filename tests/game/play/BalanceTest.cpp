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

INSTANTIATE_TEST_SUITE_P(Balance, EachLevel, testing::Range(1, kLastLevel + 1), testing::PrintToStringParamName());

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
