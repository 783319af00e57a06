#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <numbers>

namespace engine {

template <class T>
class Type;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A quarter turn about kUp takes kForward to kRight.
inline constexpr glm::vec3 kRight{1, 0, 0};
inline constexpr glm::vec3 kUp{0, 1, 0};
inline constexpr glm::vec3 kForward{0, 0, 1};

/// Whether a setting, time or squared length counts as positive: above the smallest normal number of its type.
template <std::floating_point T>
constexpr bool IsSet(T value) {
  return value > std::numeric_limits<T>::min();
}

/// Equal to about one part in a million.
bool Approximately(float a, float b);

/// NaN gives `high`, and `low` wins where the bounds cross.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  const T capped = value < high ? value : high;
  return capped > low ? capped : low;
}

constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// Where `value` lies between the two ends, clamped to [0, 1]; 0 when they coincide.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// A wide sum or product as an int; a value out of range gives the nearest limit.
constexpr int SaturateToInt(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(value < Limits::min() ? Limits::min() : value > Limits::max() ? Limits::max() : value);
}

/// Cuts toward zero. A value out of range gives the nearest limit, and NaN gives 0.
template <std::integral Int = int, std::floating_point T>
constexpr Int TruncateToInt(T value) {
  using Limits = std::numeric_limits<Int>;
  if (value >= static_cast<T>(Limits::max())) return Limits::max();
  if (value <= static_cast<T>(Limits::min())) return Limits::min();
  return value == value ? static_cast<Int>(value) : 0;
}

/// The nearest integer; a half goes to the even neighbour.
template <std::integral Int = int>
Int RoundToInt(std::floating_point auto value) {
  return TruncateToInt<Int>(std::rint(value));
}

template <std::integral Int = int>
Int FloorToInt(std::floating_point auto value) {
  return TruncateToInt<Int>(std::floor(value));
}

template <std::integral Int = int>
Int CeilToInt(std::floating_point auto value) {
  return TruncateToInt<Int>(std::ceil(value));
}

/// One step of a critically damped spring that never overshoots. The caller keeps `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime, float maxSpeed,
                     float deltaTime);
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float maxSpeed,
                     float deltaTime);

template <glm::length_t N>
using Vector = glm::vec<N, float>;

template <glm::length_t N>
float LengthSquared(Vector<N> vector) {
  return glm::dot(vector, vector);
}

inline bool IsFinite(glm::vec3 vector) { return std::isfinite(vector.x + vector.y + vector.z); }

/// The unit vector, or `fallback` for a vector too short to have a direction.
template <glm::length_t N>
Vector<N> NormalizeSafe(Vector<N> vector, Vector<N> fallback = {}) {
  const float squared = LengthSquared(vector);
  return IsSet(squared) ? vector / std::sqrt(squared) : fallback;
}

template <glm::length_t N>
Vector<N> ClampLength(Vector<N> vector, float maxLength) {
  const float squared = LengthSquared(vector);
  return squared > maxLength * maxLength ? vector * (maxLength / std::sqrt(squared)) : vector;
}

/// The part of `vector` along `direction`, which may have any length; zero for a zero direction.
inline glm::vec3 Project(glm::vec3 vector, glm::vec3 direction) {
  const float squared = LengthSquared(direction);
  return IsSet(squared) ? direction * (glm::dot(vector, direction) / squared) : glm::vec3();
}

inline glm::vec3 ProjectOnPlane(glm::vec3 vector, glm::vec3 normal) { return vector - Project(vector, normal); }

/// Turns kForward to `forward` with kUp as near `up` as can be. Zero or parallel arguments give the identity.
glm::quat LookRotationSafe(glm::vec3 forward, glm::vec3 up = kUp);

/// Turns about Z first, then X, then Y.
glm::quat FromEulerDegrees(glm::vec3 degrees);

/// The inverse of FromEulerDegrees, with X in [-90, 90] and the others in [-180, 180].
glm::vec3 ToEulerDegrees(glm::quat rotation);

/// Scales, then rotates, then translates.
glm::mat4 ComposeMatrix(glm::vec3 position, glm::quat rotation, glm::vec3 scale);

inline glm::vec3 TransformPoint(const glm::mat4& matrix, glm::vec3 point) { return matrix * glm::vec4(point, 1); }
inline glm::vec3 TransformVector(const glm::mat4& matrix, glm::vec3 vector) { return matrix * glm::vec4(vector, 0); }

/// The rotation of a matrix that may also scale.
inline glm::quat RotationOf(const glm::mat4& matrix) { return LookRotationSafe(matrix[2], matrix[1]); }

/// A rigid transform: a rotation, then a translation.
struct Pose {
  static void Describe(Type<Pose>& type);

  glm::vec3 position;
  glm::quat rotation;

  glm::vec3 TransformPoint(glm::vec3 point) const { return position + rotation * point; }
  glm::vec3 InverseTransformPoint(glm::vec3 point) const { return glm::conjugate(rotation) * (point - position); }
  Pose Inverse() const { return {InverseTransformPoint({}), glm::conjugate(rotation)}; }
  glm::mat4 ToMatrix() const { return ComposeMatrix(position, rotation, glm::vec3(1)); }

  /// Applies `local` first, as matrices do.
  Pose operator*(const Pose& local) const { return {TransformPoint(local.position), rotation * local.rotation}; }
  bool operator==(const Pose&) const = default;
};

/// An axis-aligned box that includes its faces.
struct Bounds {
  static void Describe(Type<Bounds>& type);

  glm::vec3 min;
  glm::vec3 max;

  /// Contains nothing, and vanishes in a union.
  static Bounds Empty() { return {glm::vec3(kInfinity), glm::vec3(-kInfinity)}; }
  static Bounds Around(glm::vec3 center, glm::vec3 extents) { return {center - extents, center + extents}; }

  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
  /// Half the size.
  glm::vec3 extents() const { return size() * 0.5f; }

  bool Contains(glm::vec3 point) const { return Overlaps({point, point}); }
  bool Overlaps(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
           min.y <= other.max.y && other.min.y <= max.y;
  }

  void Encapsulate(glm::vec3 point) { Encapsulate(Bounds{point, point}); }
  void Encapsulate(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
  Bounds Expanded(float margin) const { return {min - margin, max + margin}; }
  /// The smallest box around this one once transformed.
  Bounds Transformed(const glm::mat4& matrix) const;

  bool operator==(const Bounds&) const = default;
};

/// An axis-aligned rectangle that includes its lower edges but not its upper ones.
struct Rect {
  static void Describe(Type<Rect>& type);

  glm::vec2 min;
  glm::vec2 max;

  static Rect At(glm::vec2 corner, glm::vec2 size) { return {corner, corner + size}; }

  glm::vec2 center() const { return (min + max) * 0.5f; }
  glm::vec2 size() const { return max - min; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  bool empty() const { return !(min.x < max.x && min.y < max.y); }

  bool Contains(glm::vec2 point) const {
    return min.x <= point.x && point.x < max.x && min.y <= point.y && point.y < max.y;
  }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  /// (0, 0) is `min` and (1, 1) is `max`.
  glm::vec2 PointAt(glm::vec2 fraction) const { return min + size() * fraction; }

  bool operator==(const Rect&) const = default;
};

}  // namespace engine
