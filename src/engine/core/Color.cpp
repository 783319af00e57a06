/*
 * Converts colours between hex text, float channels and packed bytes.
 */
#include "engine/core/Color.h"

#include <charconv>

#include "engine/core/Math.h"

namespace engine {

std::optional<Color> Color::TryParse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits gain an opaque alpha, so "#ff8000" becomes 0xff8000ff and both lengths unpack with
  // the same shifts.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::uint32_t Color::ToRgba8() const {
  // Adding 0.5 before the truncating cast rounds to the nearest byte: 0.5 gives 128.
  const auto byte = [](float channel) { return static_cast<std::uint32_t>(Clamp01(channel) * 255 + 0.5f); };
  return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

}  // namespace engine
