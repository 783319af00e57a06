/*
 * Follows the bolts that fly when a run is started from the lobby, sampling their screen positions
 * frame by frame. They must be absent before the tap, start near the purse, close in on the play
 * button and be gone before the level's scene is awaited.
 */
#include <vector>

#include "engine/scene/SceneObject.h"
#include "tests/support/game/Game.h"
#include "tests/support/ui/Finger.h"

namespace Kestrova {
namespace {

struct SpentEnergy : testing::Test, test::Game {
  /// Where the bolts on the screen are.
  std::vector<glm::vec2> Bolts() {
    std::vector<glm::vec2> shown;
    engine::SceneObject* flight = Find("Spend");
    // No flight object and a flight with no active bolts both give an empty list, which the test
    // reads as nothing in the air.
    if (!flight) return shown;
    for (engine::SceneObject& bolt : flight->children()) {
      if (bolt.activeSelf()) shown.push_back(test::CenterOf(bolt));
    }
    return shown;
  }
};

TEST_F(SpentEnergy, LeavesThePurseForThePlayButtonAsTheRunStarts) {
  EnterLobby();
  StepSeconds(1);
  const glm::vec2 purse = test::CenterOf(*Find("Purse/Energy/Icon"));
  const glm::vec2 play = test::CenterOf(*Find("Actions/Play"));
  ASSERT_TRUE(Bolts().empty());

  Tap("Actions/Play");
  Await("the start", [&] { return !Bolts().empty(); });
  const std::vector<glm::vec2> leaving = Bolts();
  EXPECT_GE(leaving.size(), 4u);
  EXPECT_LE(leaving.size(), 6u);
  for (const glm::vec2& bolt : leaving) EXPECT_LT(glm::distance(bolt, purse), 40) << "they hop out of the purse";

  // Each frame brings them nearer to the button, where they land before the level has loaded.
  float distance = 1e9f;
  std::vector<glm::vec2> last;
  for (int frame = 0; frame < 60 && !Bolts().empty(); ++frame) {
    last = Bolts();
    // The first 16 frames, 0 to 15, go unmeasured, as the bolts hop out before they head for the
    // button. From then on the first bolt stands for the rest.
    if (frame > 15) {
      const float nearest = glm::distance(last.front(), play);
      EXPECT_LE(nearest, distance + 0.01f) << "frame " << frame;
      distance = nearest;
    }
    Step();
  }
  EXPECT_TRUE(Bolts().empty()) << "they are put away on landing";
  ASSERT_FALSE(last.empty());
  for (const glm::vec2& bolt : last) EXPECT_LT(glm::distance(bolt, play), 30) << "they land on the button";
  AwaitScene("Level1");
}

}  // namespace
}  // namespace Kestrova
