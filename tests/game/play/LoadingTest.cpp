/*
 * Starts a level from the lobby and samples the loading overlay's percent text once a frame, then
 * checks that the distinct texts begin empty and climb.
 */
#include <string>
#include <vector>

#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

struct Loading : testing::Test, test::Game {};

TEST_F(Loading, ALevelsLoadShowsItsShareDoneAtTheBarsEnd) {
  EnterLobby();
  StepSeconds(1);
  Tap("Actions/Play");
  // Each new text, from the frame the bar shows to the frame it goes.
  std::vector<std::string> shown;
  // The empty-list test keeps the loop going before the overlay first appears; 600 frames bound it
  // if the overlay never goes.
  for (int frame = 0; frame < 600 && (shown.empty() || Find("Overlay/LoadScene")); ++frame) {
    Step();
    if (!Find("Overlay/LoadScene/Percent")) continue;
    const std::string text = TextAt("Overlay/LoadScene/Percent");
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  }
  AwaitScene("Level1");
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown.front(), "") << "a bar that starts again shows nothing until it moves";
  // Lies below zero so that a first reading of "0%" passes the strict comparison.
  int last = -1;
  for (std::size_t i = 1; i < shown.size(); ++i) {
    ASSERT_TRUE(shown[i].ends_with('%')) << shown[i];
    const int percent = std::stoi(shown[i]);
    EXPECT_GT(percent, last) << shown[i];
    last = percent;
  }
  EXPECT_GE(last, 90);
}

}  // namespace
}  // namespace Kestrova
