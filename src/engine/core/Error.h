#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

/// Misuse or bad data. It ends the callback, task step or load that raised it, and never the frame.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& text) : std::runtime_error(text) {}

  template <class First, class... Rest>
  Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
      : Error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

}  // namespace engine
