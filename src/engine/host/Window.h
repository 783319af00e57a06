#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

union SDL_Event;

namespace engine {

class Input;
class Screen;

/// The resizable window, with an OpenGL ES 3.0 context that is current on the thread that opened it.
class Window {
 public:
  /// What the player and the system have done to the window.
  struct Status {
    bool hasFocus = true;
    bool isPaused = false;
    bool isClosed = false;
  };

  /// Throws when there is no window or no context to be had.
  Window(const std::string& title, glm::ivec2 size);
  ~Window();

  /// True when it opened unseen because there is no display, as opposed to being told to by SDL_VIDEODRIVER.
  bool lacksDisplay() const;

  /// Passes on everything that happened since the last call.
  const Status& Poll(Screen& screen, Input& input);
  /// Shows what was drawn.
  void Swap();

 private:
  struct Native;

  void Handle(const SDL_Event& event, glm::vec2 pixels, Input& input);

  std::unique_ptr<Native> native_;
  Status status_;
};

}  // namespace engine
