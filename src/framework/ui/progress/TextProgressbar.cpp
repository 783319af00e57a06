/*
 * Formats a value as a percentage for a text or a string event. This comes ahead of the base
 * class, so the new wording is out before the bar's own events are raised, and it goes out even
 * when the value has not changed.
 */
#include "framework/ui/progress/TextProgressbar.h"

#include "engine/core/Type.h"

namespace Nerq::UI {
namespace {

std::string PercentageOf(float value) {
  const float percent = value * 100;
  // 0.256 gives 26%. Infinity and NaN have no int to be rounded to, so they print the lowest int
  // instead.
  return fmt::format("{}%", std::isfinite(percent) ? engine::RoundToInt(percent) : std::numeric_limits<int>::min());
}

}  // namespace

void TextProgressbar::Describe(engine::Type<TextProgressbar>& type) {
  type.Base<Progressbar>().Field("text", &TextProgressbar::text);
}

void TextProgressbar::set_value(float value) {
  if (text) text->set_text(PercentageOf(value));
  Progressbar::set_value(value);
}

void TextProgressbar::Reset(float value) {
  if (text) text->set_text("");
  Progressbar::Reset(value);
}

void TextEventProgressbar::Describe(engine::Type<TextEventProgressbar>& type) {
  type.Base<Progressbar>().Field("onText", &TextEventProgressbar::onText);
}

void TextEventProgressbar::set_value(float value) {
  onText.Invoke(PercentageOf(value));
  Progressbar::set_value(value);
}

void TextEventProgressbar::Reset(float value) {
  onText.Invoke("");
  Progressbar::Reset(value);
}

}  // namespace Nerq::UI
