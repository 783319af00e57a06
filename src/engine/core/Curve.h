#pragma once

#include <vector>

namespace engine {

/// A value over time, as cubic Hermite segments between keys. Safe to evaluate from jobs.
struct Curve {
  /// Tangents are slopes; an infinite one holds the segment at its first value.
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  /// In ascending time.
  std::vector<Key> keys;

  static Curve Constant(float value) { return {{{0, value}}}; }
  static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);

  bool empty() const { return keys.empty(); }
  float startTime() const { return empty() ? 0 : keys.front().time; }
  float endTime() const { return empty() ? 0 : keys.back().time; }

  /// Holds the first and last values outside the keys; 0 without keys.
  float Evaluate(float time) const;
};

}  // namespace engine
