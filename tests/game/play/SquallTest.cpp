#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

struct Squall : testing::Test, test::Game {
  /// Plays on, standing still, and takes the first card that a level-up offers, so that the battle goes on.
  void PlayOn(float seconds) {
    for (float played = 0; played < seconds; played += 0.1f) {
      StepSeconds(0.1f);
      if (Find("Cards/Card")) {
        Tap("Cards/Card");
        Tap("Picked/Continue");
        StepSeconds(0.5f);
      }
    }
  }

  /// The mean colour of a band across the top of the view, below the stage's bar, where the keep's floor is furthest.
  glm::vec3 Distance() {
    const test::Screenshot frame = Capture();
    glm::vec3 sum{0};
    int count = 0;
    for (int y = 760; y < 860; y += 4) {
      for (int x = 150; x < 330; x += 4, ++count) sum += glm::vec3(frame.At(x, y).ToVector());
    }
    return sum / float(count);
  }
};

TEST_F(Squall, RollsDownOnTheKeepAndThinsAgain) {
  EnterLevel(3);
  PlayOn(2);
  const glm::vec3 clear = Distance();
  PlayOn(5.5f);
  const glm::vec3 thick = Distance();
  PlayOn(7);
  const glm::vec3 after = Distance();

  // The fog is paler than the floor, so the distance brightens, in every channel, and comes back.
  for (int channel = 0; channel < 3; ++channel) EXPECT_GT(thick[channel], clear[channel] + 0.03f) << channel;
  EXPECT_LT(glm::distance(after, clear), glm::distance(thick, clear) / 2);
}

}  // namespace
}  // namespace Kestrova
