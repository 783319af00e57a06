#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <glm/glm.hpp>

namespace test {

/// Matches a point in space within `tolerance` of another.
MATCHER_P2(IsNearPoint, expected, tolerance, fmt::format("is near ({}, {}, {})", expected.x, expected.y, expected.z)) {
  *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
  return glm::distance(arg, expected) <= tolerance;
}

}  // namespace test
