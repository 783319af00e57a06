#include <chrono>
#include <thread>

#include "tests/support/game/Game.h"

namespace {

// Under a sanitizer, and with the cores taken by other builds' tests, a frame may last many times as long as here. The
// game's own work is waited for in frames, so such a machine sees what this one does. The pause in each look stands
// for that load.
TEST(Waits, AMachineUnderLoadMeetsWhatTheGameDoesAfterAsManyFrames) {
  test::Game game;
  int frames = 0;
  game.Await("a minute of play", [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(7));
    return ++frames == 3'200;
  });
  EXPECT_EQ(frames, 3'200);
}

}  // namespace
