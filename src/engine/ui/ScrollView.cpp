/*
 * Moves a content rectangle inside a viewport by drag, wheel, code or its own momentum. A drag
 * works out the content's place from where pointer and content began, so errors do not add up from
 * event to event. The late update measures speed while a grip is held, and otherwise lets the
 * content coast or spring back. Overshoot tells how far the content lies beyond an end, and moves
 * pass through MoveBy, which drops the axes that do not scroll.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"

namespace engine::ui {
namespace {

// In canvas units.
constexpr float kWheelStep = 120;
constexpr float kRestSpeed = 1;
constexpr float kRestDistance = 0.01f;

/// How quickly the measured speed of a drag follows the finger, per second.
constexpr float kSpeedResponse = 20;

/// The share of a slight pull beyond an end that the content follows.
constexpr float kGive = 0.55f;

/// How much of a pull beyond an end the content follows: less and less, and never more than the viewport's length.
glm::vec2 Stretch(glm::vec2 pull, glm::vec2 viewportSize) {
  // In a viewport 100 long a pull of 100 gives 55 / 1.55, about 35.5. The floor of 1 avoids
  // dividing by an empty viewport.
  return pull * kGive / (glm::abs(pull) * kGive / glm::max(viewportSize, 1.f) + 1.f);
}

/// The pull that stretches so far.
glm::vec2 Unstretch(glm::vec2 stretch, glm::vec2 viewportSize) {
  // Inverts Stretch: 35.5 in a viewport of 100 comes back as about 100. The floor of 0.01 keeps
  // the result finite for a stretch of the viewport's length or more.
  return stretch / kGive / glm::max(1.f - glm::abs(stretch) / glm::max(viewportSize, 1.f), 0.01f);
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("content", &ScrollView::content)
      .Field("viewport", &ScrollView::viewport_)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("decelerationRate", &ScrollView::decelerationRate)
      .Field("elasticity", &ScrollView::elasticity)
      .Method("normalizedPosition", &ScrollView::set_normalizedPosition);
}

glm::vec2 ScrollView::normalizedPosition() const {
  if (!content) return {};
  const Rect view = viewport().rect();
  const Rect inside = contentRect();
  const glm::vec2 overflow = inside.size() - view.size();
  // Content 300 high whose bottom lies 50 below that of a view 100 high gives 50 / 200 = 0.25.
  // Where nothing overflows, the mask takes 0 and discards a division by zero.
  return glm::mix(glm::vec2(), (view.min - inside.min) / overflow,
                  glm::greaterThan(overflow, glm::vec2(kRestDistance)));
}

void ScrollView::set_normalizedPosition(glm::vec2 position) {
  if (!content) return;
  // Pending layouts could still resize the content, so they are settled before it is measured.
  UpdateLayouts();
  const Rect view = viewport().rect();
  const Rect inside = contentRect();
  MoveBy(view.min - position * (inside.size() - view.size()) - inside.min);
  velocity = {};
  wasPositioned_ = true;
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
  const auto point = viewport().ScreenToLocal(pointer.position, pointer.pressHit.camera.get());
  // A second finger finds the grip taken. Its drags and release are ignored too, as their ids
  // differ.
  if (!content || !point || grip_) return;
  // Content that is caught beyond an end counts as pulled there, or it would jump.
  const glm::vec2 position = content->anchoredPosition();
  const glm::vec2 overshoot = Overshoot();
  // The start is the end itself plus the full pull. Content caught 35.5 beyond it in a viewport of
  // 100 counts as pulled by about 100, which OnDrag stretches back to 35.5 while the finger rests.
  grip_ = {pointer.id, *point, position - overshoot + Unstretch(overshoot, viewport().size()), position};
}

void ScrollView::OnDrag(const Pointer& pointer) {
  const auto point = viewport().ScreenToLocal(pointer.position, pointer.pressHit.camera.get());
  if (!content || !point || !grip_ || grip_->pointerId != pointer.id) return;
  const glm::vec2 shift = grip_->contentStart + *point - grip_->pointerStart - content->anchoredPosition();
  const glm::vec2 pull = Overshoot(shift);
  // Inside the ends the pull is 0 and the whole shift counts. Beyond one, the content goes to the
  // end and then only the stretched part further.
  MoveBy(shift - pull + Stretch(pull, viewport().size()));
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
  if (grip_ && grip_->pointerId == pointer.id) grip_.reset();
}

void ScrollView::OnWheel(glm::vec2 notches) {
  if (!content) return;
  // Without vertical scrolling the wheel moves the content sideways: a notch down shifts it by
  // -120 along x, like a notch to the right.
  const glm::vec2 shift = -kWheelStep * (vertical ? notches : glm::vec2(notches.x - notches.y, 0));
  // Taking off the overshoot stops the content exactly at its end, without a stretch.
  MoveBy(shift - Overshoot(shift));
  velocity = {};
}

void ScrollView::OnLateUpdate() {
  const float seconds = std::min(Time::realDelta(), Time::kLongestFrame);
  // The flag is exchanged first, so that it is cleared even when another condition ends the frame
  // here.
  if (std::exchange(wasPositioned_, false) || !content || seconds <= 0) return;
  if (!grip_) return Coast(seconds);

  const glm::vec2 position = content->anchoredPosition();
  const glm::vec2 moved = position - std::exchange(grip_->contentBefore, position);
  // At 0.01 seconds a frame the speed covers a fifth of the difference, and from 0.05 on all of
  // it. A finger that rests before letting go therefore wears the fling down.
  velocity = glm::mix(velocity, moved / seconds, Clamp01(seconds * kSpeedResponse));
}

void ScrollView::OnDisable() {
  // A grip left behind would make OnBeginDrag refuse the next drag.
  grip_.reset();
  velocity = {};
}

Rect ScrollView::contentRect() const {
  const auto corners = content->worldCorners();
  const Transform& space = viewport().transform();
  const Rect own{space.ToLocal(corners[0]), space.ToLocal(corners[2])};
  const glm::vec2 lack = glm::max(viewport().size() - own.size(), 0.f);
  // Content 60 long in a viewport of 100 lacks 40. With its pivot at 1 the rectangle begins 40
  // earlier, so short content rests against the high end.
  return Rect::At(own.min - lack * content->pivot(), own.size() + lack);
}

glm::vec2 ScrollView::Overshoot(glm::vec2 shift) const {
  const Rect view = viewport().rect();
  const Rect inside = contentRect();
  // Positive means a gap at the low end, negative one at the high end. The content counts as at
  // least as large as the viewport, so both cannot be open at once.
  return glm::max(inside.min + shift - view.min, 0.f) + glm::min(inside.max + shift - view.max, 0.f);
}

void ScrollView::MoveBy(glm::vec2 shift) {
  // Nothing can be measured in a viewport that is scaled to nothing, as when a dialog pops up.
  const glm::vec3 scale = viewport().transform().scale();
  shift = glm::mix(glm::vec2(), shift, glm::bvec2(horizontal && scale.x != 0, vertical && scale.y != 0));
  // A value that is not finite on either axis spoils the sum, and the whole move is dropped.
  if (shift != glm::vec2() && std::isfinite(shift.x + shift.y)) {
    content->set_anchoredPosition(content->anchoredPosition() + shift);
  }
}

void ScrollView::Coast(float seconds) {
  const glm::vec2 overshoot = Overshoot();
  const glm::bvec2 scrolls(horizontal, vertical);
  glm::vec2 shift;
  for (int axis : {0, 1}) {
    if (!scrolls[axis]) continue;
    if (std::abs(overshoot[axis]) > kRestDistance) {
      shift[axis] = SmoothDamp(0, -overshoot[axis], velocity[axis], elasticity, kInfinity, seconds);
    } else {
      // The power makes the slowing independent of the frame rate: two steps of half a second keep
      // about 0.367 each, together 0.135. Slow remainders are cut to 0 so that the content comes
      // to rest.
      velocity[axis] *= std::abs(velocity[axis]) < kRestSpeed ? 0 : std::pow(decelerationRate, seconds);
      shift[axis] = velocity[axis] * seconds;
    }
  }
  MoveBy(shift);
}

}  // namespace engine::ui
