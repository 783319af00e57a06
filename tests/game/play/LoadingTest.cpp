#include <string>
#include <vector>

#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

struct Loading : testing::Test, test::Game {};

TEST_F(Loading, ALevelsLoadShowsItsShareDoneBesideTheBar) {
  EnterLobby();
  StepSeconds(1);
  Tap("Actions/Play");
  std::vector<std::string> shown;
  while (!IsIn("Level1") || Find("Overlay/LoadScene")) {
    Step();
    if (Find("Overlay/LoadScene/Percent")) {
      if (shown.empty() || shown.back() != TextAt("Overlay/LoadScene/Percent"))
        shown.push_back(TextAt("Overlay/LoadScene/Percent"));
    }
    ASSERT_LT(shown.size(), 100u);
  }
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown.front(), "") << "a bar that starts again shows nothing until it moves";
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
