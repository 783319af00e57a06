/*
 * Turns widgets into screen positions and feeds touches to the engine's input. Each touch event
 * goes through Feed, which also runs a frame, so a gesture unfolds over as many frames as it has
 * events.
 */
#include "tests/support/ui/Finger.h"

#include "engine/ui/Canvas.h"

namespace test {

engine::Rect ScreenRectOf(engine::SceneObject& object) {
  const auto corners = ui::RectTransform::Of(object).worldCorners();
  const ui::Canvas* canvas = ui::Canvas::Of(object);
  const engine::Camera* camera = canvas ? canvas->camera() : nullptr;
  return {ui::WorldToScreen(corners[0], camera), ui::WorldToScreen(corners[2], camera)};
}

glm::vec2 CenterOf(engine::SceneObject& object) {
  const auto corners = ui::RectTransform::Of(object).worldCorners();
  const ui::Canvas* canvas = ui::Canvas::Of(object);
  return ui::WorldToScreen((corners[0] + corners[2]) * 0.5f, canvas ? canvas->camera() : nullptr);
}

void Finger::MoveBy(glm::vec2 shift, int frames) {
  // Each move starts from the position Feed stored last; a shift of 250 over 10 frames goes 25 a
  // frame.
  for (int i = 0; i < frames; ++i) MoveTo(position_ + shift / float(frames));
}

void Finger::Tap(glm::vec2 point) {
  Press(point);
  Lift();
}

void Finger::Feed(engine::Touch::Phase phase, glm::vec2 point) {
  position_ = point;
  engine::Get<engine::Input>().FeedTouch({id_, phase, point});
  engine_.Step();
}

}  // namespace test
