/*
 * Stores text inline as a length and a zero-terminated buffer. Construction from text ends in the
 * `std::string_view` constructor, the one place that cuts, while comparing, hashing and formatting
 * work on the view of the bytes in use.
 */
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Text.h"

namespace engine {

/// UTF-8 text stored inline in `Size` bytes, for components. Longer text is cut at a character.
template <std::size_t Size>
class FixedString {
 public:
  /// The length and the terminator take the other three bytes.
  static constexpr std::size_t kCapacity = Size - 3;

  constexpr FixedString() = default;
  // A `FixedString<32>` holds 29 bytes, so 40 ASCII letters keep their first 29. The copy writes
  // no terminator; the zeroed buffer already has it.
  constexpr FixedString(std::string_view text) : size_(CutUtf8(text, kCapacity).size()) { text.copy(bytes_, size_); }
  constexpr FixedString(const char* text) : FixedString(std::string_view(text)) {}
  FixedString(const std::string& text) : FixedString(std::string_view(text)) {}
  // Converting from a larger size may cut the text again.
  template <std::size_t OtherSize>
  constexpr FixedString(const FixedString<OtherSize>& other) : FixedString(other.view()) {}

  constexpr bool empty() const { return size_ == 0; }
  constexpr std::size_t size() const { return size_; }
  constexpr std::string_view view() const { return {bytes_, size_}; }
  std::string str() const { return std::string(view()); }
  constexpr operator std::string_view() const { return view(); }

  template <std::size_t OtherSize>
  constexpr bool operator==(const FixedString<OtherSize>& other) const {
    return view() == other.view();
  }
  constexpr bool operator==(std::string_view other) const { return view() == other; }
  constexpr auto operator<=>(const FixedString& other) const { return view() <=> other.view(); }

 private:
  std::uint16_t size_ = 0;
  // The extra byte stays zero as the terminator. For a size of 32, these 30 bytes and the two of
  // the length make 32.
  char bytes_[kCapacity + 1] = {};
};

using FixedString32 = FixedString<32>;
using FixedString128 = FixedString<128>;

}  // namespace engine

// The inherited call takes a view, to which the string converts, so equal text hashes alike
// whatever the `Size`.
template <std::size_t Size>
struct std::hash<engine::FixedString<Size>> : std::hash<std::string_view> {};

// Inherits the parsing of format specifications, so width and alignment work as for a view.
template <std::size_t Size>
struct fmt::formatter<engine::FixedString<Size>> : fmt::formatter<std::string_view> {};
