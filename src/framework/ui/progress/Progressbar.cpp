/*
 * Keeps the value of a bar, raises events as it changes, and eases a shown value towards it for
 * the kinds that want that. A value that is set goes through the ranges first, then, if it
 * differs, through the change events, and is stored last.
 */
#include "framework/ui/progress/Progressbar.h"

#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"

namespace Nerq::UI {

void Progressbar::Event::Describe(engine::Type<Event>& type) {
  type.Field("min", &Event::min).Field("max", &Event::max).Field("onCallback", &Event::onCallback);
  type.AfterLoad([](Event& range) {
    if (range.min > range.max) throw engine::Error("the range from {} to {} holds no value", range.min, range.max);
  });
}

void Progressbar::Describe(engine::Type<Progressbar>& type) {
  type.Field("onIncrement", &Progressbar::onIncrement)
      .Field("onDecrement", &Progressbar::onDecrement)
      .Field("events", &Progressbar::events)
      .Method("value", &Progressbar::set_value)
      .Method("Reset", &Progressbar::Reset)
      .Method("Parse", &Progressbar::Parse);
}

void Progressbar::set_value(float value) {
  // Done before the check for a change, so that a first value of 0, which equals the initial one,
  // still enters its range.
  EnterRange(value);
  if (engine::Approximately(value, _value)) return;
  (value > _value ? onIncrement : onDecrement).Invoke();
  _value = value;
}

void Progressbar::Reset(float value) {
  EnterRange(value);
  _value = value;
}

void Progressbar::Parse(std::string_view text) { set_value(engine::Parse<float>(text)); }

void Progressbar::EnterRange(float value) {
  const auto range = std::ranges::find_if(events, [=](const Event& e) { return e.min <= value && value <= e.max; });
  const int index = range - events.begin();
  // A value between ranges leaves the last index standing: with ranges 0 to 0.3 and 0.7 to 1, the
  // values 0.2, 0.5 and 0.1 raise the first range once.
  if (range == events.end() || index == eventIndex_) return;
  range->onCallback.Invoke(value);
  eventIndex_ = index;
}

void EasedProgressbar::set_value(float value) {
  Progressbar::set_value(value);
  if (!isActiveAndEnabled()) shownValue_ = value;
}

void EasedProgressbar::Reset(float value) {
  shownValue_ = value;
  // Otherwise the speed of the former easing would carry the bar away from the new value.
  velocity_ = 0;
  Progressbar::Reset(value);
}

void EasedProgressbar::Ease(float maxSpeed) {
  shownValue_ = engine::SmoothDamp(shownValue_, _value, velocity_, smoothTime, maxSpeed, engine::Time::delta());
}

}  // namespace Nerq::UI
