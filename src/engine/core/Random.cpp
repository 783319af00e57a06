/*
 * Shapes uniform draws into points of a box, directions and points of a disc.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <random>

#include "engine/core/Math.h"

namespace engine {

glm::vec3 Random::NextPoint(glm::vec3 min, glm::vec3 max) {
  return {NextFloat(min.x, max.x), NextFloat(min.y, max.y), NextFloat(min.z, max.z)};
}

glm::vec3 Random::NextDirection() {
  // Equal bands of height on a sphere have equal areas, so a uniform z keeps directions even.
  const float z = NextFloat(-1, 1);
  const float angle = NextFloat(0, 2 * kPi);
  const float radius = std::sqrt(std::max(0.0f, 1 - z * z));
  return {radius * std::cos(angle), radius * std::sin(angle), z};
}

glm::vec2 Random::NextPointInDisc() {
  const float angle = NextFloat(0, 2 * kPi);
  // The root evens the density: a draw of 0.25 gives radius 0.5, which encloses a quarter of the
  // area.
  const float radius = std::sqrt(NextFloat());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

// The low bit keeps the state from being 0, which xorshift never leaves.
GlobalRandom::GlobalRandom() : Random(std::random_device()() | 1) {}

}  // namespace engine
