#include "tests/support/game/Game.h"
#include "tests/support/ui/Finger.h"

namespace Kestrova {
namespace {

struct Tilt : testing::Test, test::Game {
  /// Where the lobby's stars are, once the pointer has rested at that point long enough for them to settle.
  glm::vec2 StarsWithThePointerAt(glm::vec2 point) {
    finger().MoveTo(point);
    StepSeconds(4);
    return test::CenterOf(*Find("Dusk/Stars"));
  }
};

// A desktop has no gyroscope, so the pointer stands in for the tilt of the phone.
TEST_F(Tilt, TheLobbysStarsLeanAwayFromThePointer) {
  EnterLobby();
  const glm::vec2 size = engine::Screen::kFirstSize;
  const glm::vec2 middle = StarsWithThePointerAt(size / 2.f);
  const glm::vec2 right = StarsWithThePointerAt({size.x - 1, size.y / 2});
  const glm::vec2 left = StarsWithThePointerAt({0, size.y / 2});
  const glm::vec2 top = StarsWithThePointerAt({size.x / 2, size.y - 1});

  // The design's 90 and 45 units are half as many pixels on a screen half its width.
  EXPECT_NEAR(right.x - middle.x, -45, 1);
  EXPECT_NEAR(left.x - middle.x, 45, 1);
  EXPECT_NEAR(right.y, middle.y, 1);
  EXPECT_NEAR(top.y - middle.y, -22.5f, 1);
  EXPECT_NEAR(top.x, middle.x, 1);
}

}  // namespace
}  // namespace Kestrova
