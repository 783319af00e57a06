#pragma once

#include "engine/core/Math.h"
#include "engine/host/Input.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/TestEngine.h"

namespace test {

/// Where an object's rectangle is drawn, in screen pixels from the bottom left.
engine::Rect ScreenRectOf(engine::SceneObject& object);
/// The screen point in the middle of an object's rectangle.
glm::vec2 CenterOf(engine::SceneObject& object);

/// Touches the screen as a player does, through the input and the event system. Each move takes a frame.
class Finger {
 public:
  explicit Finger(TestEngine& engine, int id = engine::Touch::kMouse) : engine_(engine), id_(id) {}

  void Press(glm::vec2 point) { Feed(engine::Touch::Phase::Began, point); }
  /// In equal steps.
  void MoveBy(glm::vec2 shift, int frames = 1);
  void MoveTo(glm::vec2 point) { Feed(engine::Touch::Phase::Moved, point); }
  void Lift() { Feed(engine::Touch::Phase::Ended, position_); }

  /// Whatever lies on top there gets the tap.
  void Tap(glm::vec2 point);
  void Tap(engine::SceneObject& object) { Tap(CenterOf(object)); }

 private:
  void Feed(engine::Touch::Phase phase, glm::vec2 point);

  TestEngine& engine_;
  int id_;
  glm::vec2 position_;
};

}  // namespace test
