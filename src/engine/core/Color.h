#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string_view>

namespace engine {

/// Red, green, blue and straight alpha, each nominally in [0, 1]. Opaque white unless told otherwise.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// Reads "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> TryParse(std::string_view text);
  static constexpr Color FromVector(glm::vec4 v) { return {v.x, v.y, v.z, v.w}; }

  constexpr glm::vec4 ToVector() const { return {r, g, b, a}; }
  /// Four clamped bytes with red in the lowest, as vertices and pixels hold them.
  std::uint32_t ToRgba8() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

inline Color Mix(Color from, Color to, float fraction) {
  return Color::FromVector(glm::mix(from.ToVector(), to.ToVector(), fraction));
}

}  // namespace engine
