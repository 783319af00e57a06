#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "engine/ui/Text.h"

#include "tests/support/game/Bot.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

/// The table of what her skills dealt, as the end of a run shows it.
struct DamageDealt : testing::Test, test::Game {
  /// The run's time as its panel shows it, "m : s", in whole seconds.
  int RunSeconds() const {
    int minutes = 0, seconds = 0;
    const std::string shown = TextAt("Run/Time/Label");
    EXPECT_EQ(std::sscanf(shown.c_str(), "%d : %d", &minutes, &seconds), 2) << shown;
    return minutes * 60 + seconds;
  }

  /// The damage of each row on show, after the defeat has opened.
  std::vector<int> ShownRows() {
    Await("the defeat's damage", [&] { return Find("Damage/Rows/Row/Value") != nullptr; });
    StepSeconds(0.5f);
    std::vector<int> rows;
    for (const engine::SceneObject* row : Cells("Damage/Rows")) {
      rows.push_back(std::stoi(row->Find("Value")->Get<engine::ui::Text>()->text()));
    }
    return rows;
  }
};

TEST_F(DamageDealt, EachSkillsDamagePerSecondIsOverTheRunThatEnds) {
  PassHours(1);
  EnterLevel(2);
  ASSERT_EQ(test::Bot(*this, 1, test::Bot::Style::StandStill).Play().end, test::Outcome::End::Lost);
  // The game clock runs on through the first run and into the second.
  Tap("Restart");
  ASSERT_EQ(test::Bot(*this, 2, test::Bot::Style::StandStill).Play().end, test::Outcome::End::Lost);
  Await("the defeat's damage", [&] { return Find("Damage/Rows/Row/PerSecond") != nullptr; });
  StepSeconds(0.5f);

  const int damage = std::stoi(TextAt("Damage/Rows/Row/Value"));
  const int perSecond = std::stoi(TextAt("Damage/Rows/Row/PerSecond"));
  const int seconds = RunSeconds();
  ASSERT_GT(seconds, 5);
  // The panel's clock drops the part of a second, and the table is taken a moment after the fall.
  EXPECT_LE(perSecond, damage / seconds) << damage << " in " << seconds << " s";
  EXPECT_GE(perSecond, damage / (seconds + 2)) << damage << " in " << seconds << " s";
}

TEST_F(DamageDealt, ARunTriedAgainShowsOnlyWhatItsOwnSkillsDealt) {
  PassHours(1);
  EnterLevel(2);
  // A long first run gathers more skills than the second, which she spends standing still.
  test::Bot(*this, 3).Play(150);
  ASSERT_EQ(test::Bot(*this, 1, test::Bot::Style::StandStill).Play().end, test::Outcome::End::Lost);
  const std::vector<int> first = ShownRows();
  Tap("Restart");
  ASSERT_EQ(test::Bot(*this, 2, test::Bot::Style::StandStill).Play().end, test::Outcome::End::Lost);
  const std::vector<int> second = ShownRows();
  EXPECT_EQ(std::to_string(std::accumulate(second.begin(), second.end(), 0)), TextAt("Damage/Header/Total"))
      << "no row of the first run is left on show";
  EXPECT_LT(second.size(), first.size()) << "the second run must have fewer rows for the test to show anything";
}

}  // namespace
}  // namespace Kestrova
