/*
 * Evaluates a Bezier curve at `t`. Calculate uses a closed form for up to two control points and
 * otherwise sums all points by their Bernstein weights.
 */
#include "character/motion/BezierUtility.h"

#include <algorithm>

namespace Kestrova::BezierUtility {
namespace {

// Each division is exact, because the result after step j is the coefficient for j + 1: for n = 5
// and k = 3 it goes 1, 5, 10. The product before the division is what overflows first: degree 29
// peaks at 67863915 * 16 = 1085822640, which fits 32 bits, but degree 30 reaches 145422675 * 16 =
// 2326762800.
int BinomialCoefficient(int n, int k) {
  int result = 1;
  for (int j = 0; j < std::min(k, n - k); ++j) result = result * (n - j) / (j + 1);
  return result;
}

// std::pow gives 1 for 0 to the power 0, so the curve meets its start exactly at t = 0 and its end
// at t = 1.
float Bernstein(int n, int i, float t) {
  return static_cast<float>(BinomialCoefficient(n, i)) * static_cast<float>(std::pow(double{t}, i)) *
         static_cast<float>(std::pow(double{1 - t}, n - i));
}

}  // namespace

glm::vec3 CalculateQuadratic(float t, glm::vec3 start, glm::vec3 control, glm::vec3 end) {
  const float u = 1 - t;
  return u * u * start + 2 * u * t * control + t * t * end;
}

glm::vec3 CalculateCubic(float t, glm::vec3 start, glm::vec3 startControl, glm::vec3 endControl, glm::vec3 end) {
  const float u = 1 - t;
  return u * u * u * start + 3 * u * u * t * startControl + 3 * u * t * t * endControl + t * t * t * end;
}

glm::vec3 Calculate(float t, glm::vec3 start, glm::vec3 end, std::span<const BezierControlPoint> points) {
  if (points.empty()) return start + (end - start) * t;
  if (points.size() == 1) return CalculateQuadratic(t, start, points[0].value, end);
  if (points.size() == 2) return CalculateCubic(t, start, points[0].value, points[1].value, end);

  // Both ends count as points: three control points make degree 4 with five weights. Weight 0
  // belongs to the start, hence points[i - 1] below.
  const int degree = static_cast<int>(points.size()) + 1;
  glm::vec3 sum = Bernstein(degree, 0, t) * start;
  for (int i = 1; i < degree; ++i) sum += Bernstein(degree, i, t) * points[i - 1].value;
  return sum + Bernstein(degree, degree, t) * end;
}

}  // namespace Kestrova::BezierUtility
