#pragma once

#include <initializer_list>
#include <type_traits>

namespace engine {

/// A set of the bits named by an enumeration. A member may stand for several bits.
template <class Enum>
class Flags {
 public:
  using Bits = std::underlying_type_t<Enum>;

  constexpr Flags() = default;
  constexpr Flags(Enum member) : bits_(static_cast<Bits>(member)) {}
  constexpr Flags(std::initializer_list<Enum> members) {
    for (const Enum member : members) Set(member);
  }
  static constexpr Flags FromBits(Bits bits) { return static_cast<Enum>(bits); }

  constexpr Bits bits() const { return bits_; }
  /// Whether every bit of `other` is set.
  constexpr bool Has(Flags other) const { return (bits_ & other.bits_) == other.bits_; }
  constexpr bool HasAny(Flags other) const { return (bits_ & other.bits_) != 0; }

  constexpr void Set(Flags other, bool on = true) { bits_ = on ? bits_ | other.bits_ : bits_ & ~other.bits_; }
  constexpr void Clear(Flags other) { Set(other, false); }

  friend constexpr Flags operator|(Flags a, Flags b) { return FromBits(a.bits_ | b.bits_); }
  friend constexpr Flags operator&(Flags a, Flags b) { return FromBits(a.bits_ & b.bits_); }
  friend constexpr bool operator==(Flags, Flags) = default;

 private:
  Bits bits_ = 0;
};

}  // namespace engine
