#pragma once

#include <bitset>
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A key by its place on the keyboard. The values are USB usage ids, so keys without a name here are reported too.
enum class Key : uint8_t { A = 4, Return = 40, Escape = 41, Backspace = 42, Space = 44, LeftShift = 225 };

/// Something that a finger did. The mouse is a finger while its primary button is down.
struct Touch {
  enum class Phase { Began, Moved, Ended };
  static constexpr int kMouse = 0;

  /// Never negative, and the same from `Began` to `Ended`.
  int id = kMouse;
  Phase phase = Phase::Began;
  /// In screen pixels.
  glm::vec2 position{};
};

/// The device's rotation sensor. It reports only once the game has enabled it.
struct Gyroscope {
  bool isPresent = false;
  bool isEnabled = false;
  /// Radians a second about the device's axes.
  glm::vec3 rotationRate{};
};

/// What the player did. The window, or a test, feeds it at any time; that shows from the next frame's start.
class Input {
 public:
  bool IsHeld(Key key) const { return frame_.held[static_cast<size_t>(key)]; }
  /// Whether the key went down in this frame, even if it is already up again.
  bool WentDown(Key key) const { return frame_.wentDown[static_cast<size_t>(key)]; }
  bool AnyKeyWentDown() const { return frame_.wentDown.any(); }

  /// This frame's touch changes in the order they happened, so a quick tap has both its ends here.
  std::span<const Touch> touches() const { return frame_.touches; }
  /// The ids of the fingers that are down.
  std::span<const int> fingers() const { return frame_.fingers; }
  /// Where the mouse or the latest touch last was, pressed or not.
  glm::vec2 pointer() const { return frame_.pointer; }
  /// Notches that the wheel turned in this frame; up and right are positive.
  glm::vec2 wheel() const { return frame_.wheel; }
  /// The UTF-8 text typed in this frame.
  const std::string& typed() const { return frame_.typed; }

  void FeedKey(Key key, bool isDown);
  /// A finger that is not down only moves the pointer, until it begins.
  void FeedTouch(const Touch& touch);
  void FeedWheel(glm::vec2 notches) { next_.wheel += notches; }
  void FeedText(std::string_view text) { next_.typed += text; }

  /// Shows what was fed since the last call.
  void BeginFrame();

  Gyroscope gyroscope;
  /// Set while a field is being edited; it brings up a phone's keyboard.
  bool wantsText = false;

 private:
  struct State {
    std::bitset<256> held;
    std::bitset<256> wentDown;
    std::vector<Touch> touches;
    std::vector<int> fingers;
    glm::vec2 pointer{};
    glm::vec2 wheel{};
    std::string typed;
  };

  State frame_;
  State next_;
};

}  // namespace engine
