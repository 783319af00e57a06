/*
 * Opens a window without a display, pushes SDL events into its queue and checks what one Poll
 * passes to the screen, the input and the returned status.
 */
#include "engine/host/Window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/host/Input.h"
#include "engine/host/Screen.h"

namespace engine {
namespace {

TEST(Window, PassesOnSizePointersKeysAndStatus) {
  // Must come before the window is made, since SDL chooses its video driver when video starts.
  setenv("SDL_VIDEODRIVER", "offscreen", true);
  Window window("Test", {200, 100});
  Screen screen;
  Input input;
  window.Poll(screen, input);
  EXPECT_EQ(screen.size(), glm::ivec2(200, 100));
  EXPECT_EQ(screen.orientation(), Orientation::Landscape);

  // The right button and the repeated Space must leave no trace. The negative finger id must still
  // map above the mouse's.
  SDL_Event events[] = {
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}},
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 50, .y = 25}},
      {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = -1, .x = 0.5f, .y = 1}},
      {.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_LSHIFT}}},
      {.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.scancode = SDL_SCANCODE_SPACE}}},
      {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
      {.type = SDL_APP_WILLENTERBACKGROUND},
      {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}},
      {.type = SDL_QUIT}};
  for (SDL_Event& event : events) SDL_PushEvent(&event);
  const Window::Status status = window.Poll(screen, input);
  // Makes the polled events readable; until then the input only collects them.
  input.BeginFrame();

  ASSERT_EQ(input.touches().size(), 2);
  // SDL counts y from the top and the input from the bottom: 100 - 25 = 75.
  EXPECT_EQ(input.touches()[0].position, glm::vec2(50, 75));
  // Finger positions are fractions of the window: 0.5 * 200 = 100, and y = 1 is the bottom edge,
  // 0.
  EXPECT_EQ(input.touches()[1].position, glm::vec2(100, 0));
  EXPECT_GT(input.touches()[1].id, Touch::kMouse);
  EXPECT_TRUE(input.IsHeld(Key::LeftShift));
  EXPECT_FALSE(input.WentDown(Key::Space));
  EXPECT_TRUE(status.isPaused && status.isClosed && !status.hasFocus);
  // The expose event came after the one for the background and must not make the screen visible
  // again.
  EXPECT_FALSE(screen.isVisible());
}

}  // namespace
}  // namespace engine
