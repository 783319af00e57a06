#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Nothing here heeds the locale. Numbers are printed by `fmt::to_string`, which gives floats in their shortest form.

namespace engine {

/// Reads the whole text as a decimal number in T's range; blanks around it and a leading "+" are allowed.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// As TryParse, but throws when the text is not such a number.
template <class T>
T Parse(std::string_view text);

/// Keeps empty parts, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);

/// Joins texts or numbers.
std::string Join(const auto& values, std::string_view separator) {
  return fmt::format("{}", fmt::join(values, separator));
}

std::string_view Trim(std::string_view text);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

constexpr bool IsUtf8Continuation(char byte) { return (byte & 0xc0) == 0x80; }

/// The longest start of the text that has at most `maxBytes` and ends with a whole character.
constexpr std::string_view CutUtf8(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  while (maxBytes > 0 && IsUtf8Continuation(text[maxBytes])) --maxBytes;
  return text.substr(0, maxBytes);
}

/// Takes one character off a text that is not empty. A malformed byte gives U+FFFD.
char32_t PopUtf8(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// One value handed to FormatComposite.
struct FormatArgument {
  FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

  std::variant<std::int64_t, float, double, std::string_view> value;
};

/// Fills a format written by a designer, such as "{0:D2}:{1,5:F1}"; code formats its own texts with fmt.
/// A placeholder is `{index[,width][:style[digits]]}`. The styles are D (leading zeros), F (fixed decimals), N and C
/// (F with thousands separated, and no currency sign) and P (percent). Throws on a malformed format.
std::string FormatComposite(std::string_view format, std::initializer_list<FormatArgument> arguments);

}  // namespace engine
