#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string_view>

namespace engine {

/// A name, hashed so that comparing it costs nothing. The hash is the same in every run and build.
class NameId {
 public:
  /// Zero, which stands for no name.
  constexpr NameId() = default;
  constexpr NameId(const std::convertible_to<std::string_view> auto& name) : hash_(0xcbf29ce484222325) {
    for (const char letter : std::string_view(name)) hash_ = (hash_ ^ static_cast<unsigned char>(letter)) * kPrime;
  }

  constexpr std::uint64_t hash() const { return hash_; }
  auto operator<=>(const NameId&) const = default;

 private:
  static constexpr std::uint64_t kPrime = 0x100000001b3;

  std::uint64_t hash_ = 0;
};

}  // namespace engine
