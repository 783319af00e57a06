/*
 * Opens an SDL window with its OpenGL ES context and turns SDL's events into the engine's input
 * and the window's status. `Poll` drives it: it drains the event queue through `Handle`, then
 * reads the gyroscope and the drawable size. Mouse and fingers both become touches, in pixels from
 * the bottom-left corner. `Native` owns the SDL handles and releases them.
 */
#include "engine/host/Window.h"

#include <SDL.h>

#include "engine/core/Error.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Once it is unloaded, the leak checker takes its one-time tables for leaks.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace engine {
namespace {

// Shared by the constructor and `~Native`, so that what is started is also what is stopped.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_SENSOR;

SDL_Sensor* OpenGyroscope() {
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO) return SDL_SensorOpen(i);
  }
  return nullptr;
}

// SDL writes three floats from `rotationRate.x` on, so x, y and z must lie next to each other.
// While the gyroscope is disabled the last rate stays as it was.
void ReadGyroscope(SDL_Sensor* sensor, Gyroscope& gyroscope) {
  gyroscope.isPresent = sensor != nullptr;
  if (sensor && gyroscope.isEnabled) SDL_SensorGetData(sensor, &gyroscope.rotationRate.x, 3);
}

// Runs at every poll, so it asks SDL for the current state and acts only on a change.
void ShowKeyboard(bool isWanted) {
  if (isWanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
  if (!isWanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

void Follow(const SDL_WindowEvent& change, Window::Status& status) {
  switch (change.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      status.hasFocus = change.event == SDL_WINDOWEVENT_FOCUS_GAINED;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      // Maximising ends a pause just as restoring does.
      status.isPaused = change.event == SDL_WINDOWEVENT_MINIMIZED;
      break;
  }
}

}  // namespace

struct Window::Native {
  // Also runs when the `Window` constructor throws, since `native_` is complete by then; hence the
  // null checks. The context goes before the window it was made for.
  ~Native() {
    if (gyroscope) SDL_SensorClose(gyroscope);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(kSubsystems);
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  SDL_Sensor* gyroscope = nullptr;
};

Window::Window(const std::string& title, glm::ivec2 size) : native_(std::make_unique<Native>()) {
  // A finger is reported once, as a finger.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front also counts as a press in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  // Without this folder there is no Wayland, whose library would print an error line of its own when tried.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM,offscreen");
  if (SDL_InitSubSystem(kSubsystems) != 0) throw Error("Cannot open a window: {}", SDL_GetError());

  // SDL reads these when it creates the window and the context, so they must be set before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  native_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // Without a window the context stays null, so the one check below catches either failure.
  if (native_->window) native_->context = SDL_GL_CreateContext(native_->window);
  if (!native_->context) throw Error("Cannot open a window with OpenGL ES 3.0: {}", SDL_GetError());

  SDL_GL_SetSwapInterval(1);
  native_->gyroscope = OpenGyroscope();
}

// Defined here because `Native` is an incomplete type in the header.
Window::~Window() = default;

bool Window::lacksDisplay() const {
  return !SDL_getenv("SDL_VIDEODRIVER") && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

// Events are placed with the size stored by the previous poll; the new size is stored only after
// the queue is empty.
const Window::Status& Window::Poll(Screen& screen, Input& input) {
  ShowKeyboard(input.wantsText);
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, screen.size(), input);
  ReadGyroscope(native_->gyroscope, input.gyroscope);

  glm::ivec2 size;
  SDL_GL_GetDrawableSize(native_->window, &size.x, &size.y);
  screen.set_size(size);
  screen.set_isVisible(!status_.isPaused);
  return status_;
}

void Window::Swap() { SDL_GL_SwapWindow(native_->window); }

void Window::Handle(const SDL_Event& event, glm::vec2 pixels, Input& input) {
  const auto feedTouch = [&](int id, Touch::Phase phase, glm::vec2 fromTopLeft) {
    // Turns fractions of the window into pixels and flips y: on a screen of 540 by 960, (0.5,
    // 0.25) from the top left becomes (270, 720).
    input.FeedTouch({id, phase, glm::vec2(fromTopLeft.x, 1 - fromTopLeft.y) * pixels});
  };
  const auto feedMouse = [&](Touch::Phase phase, glm::vec2 position) {
    glm::ivec2 points;
    // The mouse is reported in window points, which on a dense display are not pixels. In a window
    // of 400 by 800 points drawn at 800 by 1600 pixels, a click at (100, 200) becomes (0.25, 0.25)
    // and then (200, 1200).
    SDL_GetWindowSize(native_->window, &points.x, &points.y);
    feedTouch(Touch::kMouse, phase, position / glm::vec2(glm::max(points, 1)));
  };
  const auto feedFinger = [&](Touch::Phase phase) {
    // Finger ids start just above the mouse's, so the two never clash. The mask keeps 24 bits of
    // SDL's 64-bit id, which fit an `int` without turning negative.
    const int id = Touch::kMouse + 1 + static_cast<int>(event.tfinger.fingerId & 0xffffff);
    feedTouch(id, phase, {event.tfinger.x, event.tfinger.y});
  };

  switch (event.type) {
    case SDL_QUIT:
      status_.isClosed = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      status_.isPaused = event.type == SDL_APP_WILLENTERBACKGROUND;
      break;
    case SDL_WINDOWEVENT:
      Follow(event.window, status_);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Only editing wants a held key to repeat.
      if (std::in_range<uint8_t>(+event.key.keysym.scancode) && (!event.key.repeat || input.wantsText)) {
        input.FeedKey(static_cast<Key>(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
      }
      break;
    case SDL_TEXTINPUT:
      input.FeedText(event.text.text);
      break;
    case SDL_MOUSEWHEEL:
      input.FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
      break;
    case SDL_MOUSEMOTION:
      // Passed on with no button held too, so a mouse can move without a `Began` before it.
      feedMouse(Touch::Phase::Moved, {event.motion.x, event.motion.y});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        feedMouse(event.button.state ? Touch::Phase::Began : Touch::Phase::Ended, {event.button.x, event.button.y});
      }
      break;
    case SDL_FINGERDOWN:
      feedFinger(Touch::Phase::Began);
      break;
    case SDL_FINGERMOTION:
      feedFinger(Touch::Phase::Moved);
      break;
    case SDL_FINGERUP:
      feedFinger(Touch::Phase::Ended);
      break;
  }
}

}  // namespace engine
