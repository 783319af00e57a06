#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Nerq::Mathematics::Math {

/// Adds without a lock while other threads do the same, and answers the sum it stored. Adding zero only reads.
float InterlockedAdd(float& location, float value);
/// Each component is atomic by itself; the three do not change as one.
glm::vec3 InterlockedAdd(glm::vec3& location, glm::vec3 value);

/// The rotation's axis times its angle in radians, the short way round. Turns below about 2.5 degrees give zero.
glm::vec3 ToAngular(glm::quat q);

/// The shortest turn between two unit vectors. Opposite vectors give the identity, not a half turn.
glm::quat FromToRotation(glm::vec3 from, glm::vec3 to);

}  // namespace Nerq::Mathematics::Math

namespace Math = Nerq::Mathematics::Math;
