/*
 * Parses numbers, cuts and changes strings, converts between UTF-8 and code points, and fills
 * composite formats. FormatComposite copies literal text and hands the inside of each brace pair
 * to FillPlaceholder, which separates index, width and style. Bad numbers and formats throw from
 * Parse and the formatting code, while malformed UTF-8 decodes to a replacement character.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <span>

#include "engine/core/Error.h"

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;

/// Removes the last `mark` and what follows it from the text, and gives what followed.
std::string_view PopSuffix(std::string_view& text, char mark) {
  const std::size_t at = text.rfind(mark);
  // Without the mark the text stays whole and the suffix is empty.
  if (at == text.npos) return {};
  const std::string_view suffix = text.substr(at + 1);
  text = text.substr(0, at);
  return suffix;
}

std::string GroupThousands(std::string number) {
  // A minus sign counts as 1, so that no comma follows it directly.
  const std::size_t first = number.starts_with('-');
  // Commas go in from right to left, so earlier positions stay valid: 1234567.50 starts at 7, gets
  // commas at 4 and 1, and becomes 1,234,567.50.
  for (std::size_t end = std::min(number.find('.'), number.size()); end > first + 3;) number.insert(end -= 3, ",");
  return number;
}

std::string FormatValue(std::string_view text, std::string_view) { return std::string(text); }

template <class Number>
std::string FormatValue(Number number, std::string_view style) {
  if (style.empty()) return fmt::to_string(number);
  // F1 gives one digit; a bare D gives 0 and the other bare styles 2.
  const int digits = style.size() > 1 ? Parse<std::uint8_t>(style.substr(1)) : style == "D" ? 0 : 2;
  const auto fixed = [&](int scale) { return fmt::format("{:.{}f}", static_cast<double>(number) * scale, digits); };
  switch (style.front()) {
    case 'D':
      if (!std::integral<Number>) throw Error("The number style D needs a whole number");
      // The width includes the sign, so a negative number gets one more place: -5 in style D3
      // becomes -005.
      return fmt::format("{:0{}}", number, digits + (number < 0));
    case 'F':
      return fixed(1);
    case 'N':
    case 'C':
      return GroupThousands(fixed(1));
    case 'P':
      return GroupThousands(fixed(100)) + "%";
  }
  throw Error("\"{}\" is not a number style", style);
}

std::string FillPlaceholder(std::string_view placeholder, std::span<const FormatArgument> arguments) {
  // The style stands last and must come off first: "0,-8:F1" yields F1, then -8, then index 0.
  const std::string_view style = PopSuffix(placeholder, ':');
  const std::string_view widthText = PopSuffix(placeholder, ',');
  const std::size_t index = Parse<std::size_t>(placeholder);
  if (index >= arguments.size()) throw Error("A format asks for the missing argument {}", index);

  const std::string text = std::visit([&](auto value) { return FormatValue(value, style); }, arguments[index].value);
  // Held in an int, so that even -32768 can be negated.
  const int width = widthText.empty() ? 0 : Parse<std::int16_t>(widthText);
  // A width of -8 aligns left in 8 columns and 8 aligns right; longer text is not cut.
  return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

}  // namespace

template <class T>
std::optional<T> TryParse(std::string_view text) {
  text = Trim(text);
  // from_chars accepts no plus sign, so one is dropped, but "+-5" keeps its plus and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used: "12px" fails, as does 300 for std::uint8_t.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

template <class T>
T Parse(std::string_view text) {
  if (const auto value = TryParse<T>(text)) return *value;
  throw Error("\"{}\" is not a {}", text, std::integral<T> ? "whole number in range" : "number");
}

// The template bodies are in this source file, so other translation units can link only to the
// types instantiated here.
#define KESTROVA_PARSE(T)                                  \
  template std::optional<T> TryParse<T>(std::string_view); \
  template T Parse<T>(std::string_view)
KESTROVA_PARSE(std::int8_t);
KESTROVA_PARSE(std::uint8_t);
KESTROVA_PARSE(std::int16_t);
KESTROVA_PARSE(std::uint16_t);
KESTROVA_PARSE(std::int32_t);
KESTROVA_PARSE(std::uint32_t);
KESTROVA_PARSE(std::int64_t);
KESTROVA_PARSE(std::uint64_t);
KESTROVA_PARSE(float);
KESTROVA_PARSE(double);
#undef KESTROVA_PARSE

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    parts.emplace_back(text.substr(0, at));
  }
  // The remainder is a part too: "a,,b" gives three parts, the middle one empty, and an empty text
  // gives one empty part.
  parts.emplace_back(text);
  return parts;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For blanks alone the search gives npos, which min limits to the length; npos + 1 below then
  // wraps to 0.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    // Only ASCII letters change, so the bytes of longer UTF-8 characters pass through.
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty `from` would match forever without advancing, so it replaces nothing. Inserted text
  // is not searched again.
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
    replaced.append(text.substr(0, at)).append(to);
  }
  return replaced.append(text);
}

// The text must not be empty. A malformed sequence loses only its lead byte, so decoding resumes
// at the byte after it.
char32_t PopUtf8(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The leading ones count the bytes of the sequence: 0xE2 has three, so two follow. A stray
  // continuation byte has one, which gives 0 and is rejected.
  const std::size_t following = std::countl_one(lead) - 1;
  if (following < 1 || following > 3 || following > text.size()) return kReplacementCharacter;
  char32_t character = lead & 0x3f >> following;
  for (const char byte : text.substr(0, following)) {
    if (!IsUtf8Continuation(byte)) return kReplacementCharacter;
    character = character << 6 | (byte & 0x3f);
  }
  // The smallest value for each length rules out overlong forms: 0xC0 0x80 decodes to 0, below
  // 0x80.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xd800 && character <= 0xdfff;
  if (character < kSmallest[following] || character > 0x10ffff || surrogate) return kReplacementCharacter;
  text.remove_prefix(following);
  return character;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += PopUtf8(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr char32_t kLeadMarks[] = {0, 0xc0, 0xe0, 0xf0};
  std::string text;
  for (const char32_t character : characters) {
    // Each limit reached adds a byte: 0x20AC reaches two and becomes 0xE2 0x82 0xAC.
    int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeadMarks[following] | character >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3f));
  }
  return text;
}

std::string FormatComposite(std::string_view format, std::initializer_list<FormatArgument> arguments) {
  std::string text;
  for (std::size_t at; (at = format.find_first_of("{}")) != format.npos;) {
    text += format.substr(0, at);
    format.remove_prefix(at);
    if (format.starts_with("{{") || format.starts_with("}}")) {
      text += format.front();
      format.remove_prefix(2);
      continue;
    }
    const std::size_t close = format.find('}');
    // Position 0 means a closing brace that was never opened, and npos an opening one that is
    // never closed.
    if (close == 0 || close == format.npos) throw Error("A format has a stray brace at \"{}\"", format);
    text += FillPlaceholder(format.substr(1, close - 1), arguments);
    format.remove_prefix(close + 1);
  }
  return text.append(format);
}

}  // namespace engine
