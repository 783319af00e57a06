#pragma once

#include <string>
#include <string_view>

namespace Nerq {

/// Fills a designer's format such as "hh:mm:ss" with the whole seconds of a span; a negative one reads as zero.
/// A run of d, h, m or s is that part of the span, padded to the run's length. A backslash makes the next character
/// stand for itself, as all others do.
std::string FormatTimeSpan(std::string_view format, double seconds);

}  // namespace Nerq
