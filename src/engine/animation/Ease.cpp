/*
 * Turns a share of time into a share of progress with one formula per curve, and every curve gives
 * 1 at time 1.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

namespace engine {

float Eased(Ease ease, float time) {
  const float left = 1 - time;
  switch (ease) {
    case Ease::Smooth:
      return glm::smoothstep(0.0f, 1.0f, time);
    case Ease::In:
      return time * time;
    case Ease::Out:
      return 1 - left * left * left;
    case Ease::Back:
      // At 0.5 this gives 1 - 0.25 * (1.35 - 1.7) = 1.0875, past the end, before it settles on 1.
      return 1 - left * left * (2.7f * left - 1.7f);
    case Ease::Spring:
      return 1 - left * left * left * std::cos(5 * kPi * time);
    case Ease::Step:
      return time < 1 ? 0 : 1;
    case Ease::Linear:
      break;
  }
  return time;
}

}  // namespace engine
