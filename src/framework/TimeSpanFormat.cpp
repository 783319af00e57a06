/*
 * Walks the format from the left and cuts each run of a part's letter, or each literal, off its
 * front. With 90,061 seconds, "d hh:mm" gives "1 01:01".
 */
#include "framework/TimeSpanFormat.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/Math.h"

namespace Nerq {
namespace {

std::optional<int> PartOf(int seconds, char letter) {
  switch (letter) {
    case 'd':
      return seconds / 86'400;
    case 'h':
      return seconds / 3600 % 24;
    case 'm':
      return seconds / 60 % 60;
    case 's':
      return seconds % 60;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::string FormatTimeSpan(std::string_view format, double seconds) {
  const int whole = std::max(engine::TruncateToInt(seconds), 0);
  std::string text;
  while (!format.empty()) {
    if (const auto part = PartOf(whole, format.front())) {
      // A run that reaches the end gives npos, which the size caps.
      const std::size_t width = std::min(format.find_first_not_of(format.front()), format.size());
      text += fmt::format("{:0{}}", *part, width);
      format.remove_prefix(width);
    } else {
      // A lone backslash at the end has nothing to escape and is written itself.
      if (format.starts_with('\\') && format.size() > 1) format.remove_prefix(1);
      text += format.front();
      format.remove_prefix(1);
    }
  }
  return text;
}

}  // namespace Nerq
