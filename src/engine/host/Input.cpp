/*
 * Keeps two states: the Feed methods write next_, and BeginFrame copies it to frame_, then clears
 * what belongs to one frame; held keys, fingers and pointer carry over.
 */
#include "engine/host/Input.h"

#include <algorithm>

namespace engine {

void Input::FeedKey(Key key, bool isDown) {
  const auto index = static_cast<size_t>(key);
  if (isDown) next_.wentDown[index] = true;
  next_.held[index] = isDown;
}

void Input::FeedTouch(const Touch& touch) {
  next_.pointer = touch.position;
  const bool wasDown = std::ranges::count(next_.fingers, touch.id) > 0;
  // Drops a second Began, and a Moved or Ended without a Began.
  if (wasDown == (touch.phase == Touch::Phase::Began)) return;

  next_.touches.push_back(touch);
  if (touch.phase == Touch::Phase::Began) next_.fingers.push_back(touch.id);
  if (touch.phase == Touch::Phase::Ended) std::erase(next_.fingers, touch.id);
}

void Input::BeginFrame() {
  frame_ = next_;
  next_.wentDown.reset();
  next_.touches.clear();
  next_.wheel = {};
  next_.typed.clear();
}

}  // namespace engine
