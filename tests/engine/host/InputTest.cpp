/*
 * Feeds keys, text and touches to the input as a window would and checks what a frame then sees.
 * Fed events wait until the engine steps; that step makes them readable for one frame, while held
 * keys and resting fingers last until released.
 */
#include "engine/host/Input.h"

#include "engine/host/Register.h"
#include "tests/support/TestEngine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Field;
using enum Touch::Phase;

TEST(Input, APressShowsForOneFrameEvenIfItEndedBeforeThatFrame) {
  test::TestEngine engine(RegisterHost);
  Input& input = Get<Input>();
  input.FeedKey(Key::LeftShift, true);
  input.FeedKey(Key::Space, true);
  // Released before any frame began, so the press must still be reported though the key is no
  // longer held.
  input.FeedKey(Key::Space, false);
  input.FeedText("好");
  EXPECT_FALSE(input.AnyKeyWentDown());

  engine.Step();
  EXPECT_TRUE(input.WentDown(Key::Space));
  EXPECT_FALSE(input.IsHeld(Key::Space));
  EXPECT_EQ(input.typed(), "好");

  engine.Step();
  EXPECT_FALSE(input.AnyKeyWentDown());
  EXPECT_TRUE(input.IsHeld(Key::LeftShift));
  EXPECT_EQ(input.typed(), "");
}

TEST(Input, TouchesKeepTheirOrderAndAHoveringMouseOnlyMovesThePointer) {
  test::TestEngine engine(RegisterHost);
  Input& input = Get<Input>();
  for (const Touch& touch :
       {Touch{1, Began}, {2, Began}, {2, Began}, {2, Ended}, {3, Ended}, {Touch::kMouse, Moved, {7, 9}}}) {
    input.FeedTouch(touch);
  }
  engine.Step();
  EXPECT_THAT(input.touches(),
              ElementsAre(Field(&Touch::id, 1), Field(&Touch::phase, Began), Field(&Touch::phase, Ended)));
  EXPECT_EQ(input.pointer(), glm::vec2(7, 9));

  engine.Step();
  EXPECT_TRUE(input.touches().empty());
  // Finger 1 has no news in this frame but is still down.
  EXPECT_THAT(input.fingers(), ElementsAre(1));
}

}  // namespace
}  // namespace engine
