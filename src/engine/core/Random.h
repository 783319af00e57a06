#pragma once

#include <bit>
#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

/// The two halves of a 64-bit value, folded together to seed a generator.
constexpr std::uint32_t FoldBits(std::int64_t value) { return static_cast<std::uint32_t>(value ^ (value >> 32)); }
constexpr std::uint32_t FoldBits(double time) { return FoldBits(std::bit_cast<std::int64_t>(time)); }

/// A 32-bit xorshift generator, small enough to keep one in each chunk of a job.
class Random {
 public:
  /// Unseeded: the state is 0 and stays so.
  constexpr Random() = default;
  constexpr explicit Random(std::uint32_t seed) : state_(seed) { NextBits(); }

  /// Gives unrelated sequences for neighbouring indices.
  static constexpr Random FromIndex(std::uint32_t index) { return Random(WangHash(index + 62)); }

  constexpr bool seeded() const { return state_ != 0; }

  /// The state before the step; every other draw is made from this one.
  constexpr std::uint32_t NextBits() {
    const std::uint32_t drawn = state_;
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return drawn;
  }

  constexpr int NextInt() { return static_cast<int>(NextBits() ^ 0x80000000); }
  /// In [0, count).
  constexpr int NextInt(int count) { return NextInt(0, count); }
  /// In [min, max), or `min` when that range is empty.
  constexpr int NextInt(int min, int max) {
    const std::uint64_t range = max > min ? std::int64_t{max} - min : 0;
    return static_cast<int>(min + (NextBits() * range >> 32));
  }

  /// In [0, 1).
  constexpr float NextFloat() { return std::bit_cast<float>(0x3f800000 | NextBits() >> 9) - 1; }
  constexpr float NextFloat(float min, float max) { return min + (max - min) * NextFloat(); }

  /// A point of a box, drawn in the order x, y, z.
  glm::vec3 NextPoint(glm::vec3 min, glm::vec3 max);
  /// A uniform unit vector, from two draws.
  glm::vec3 NextDirection();
  /// A uniform point of the unit disc: the angle is drawn first, then the radius.
  glm::vec2 NextPointInDisc();

 private:
  static constexpr std::uint32_t WangHash(std::uint32_t value) {
    value = (value ^ 61 ^ value >> 16) * 9;
    value = (value ^ value >> 4) * 0x27d4eb2d;
    return value ^ value >> 15;
  }

  std::uint32_t state_ = 0;
};

/// The main thread's generator, `Global<GlobalRandom>()`. It differs from run to run unless it is given a seed.
class GlobalRandom : public Random {
 public:
  GlobalRandom();

  void Seed(std::uint32_t index) { Random::operator=(FromIndex(index)); }
};

}  // namespace engine
