#pragma once

#include <span>

#include "character/components/FollowTarget.h"

// Bezier curves of any order. None of these clamps `t`.
namespace Kestrova::BezierUtility {

/// With more, the binomial coefficients would overflow.
inline constexpr std::size_t kMostControlPoints = 28;

glm::vec3 CalculateQuadratic(float t, glm::vec3 start, glm::vec3 control, glm::vec3 end);
glm::vec3 CalculateCubic(float t, glm::vec3 start, glm::vec3 startControl, glm::vec3 endControl, glm::vec3 end);
/// Without control points, the straight line.
glm::vec3 Calculate(float t, glm::vec3 start, glm::vec3 end, std::span<const BezierControlPoint> points);

}  // namespace Kestrova::BezierUtility
