/*
 * Adds up successive chances and compares the running sum with one roll per unit.
 */
#include "playerdata/rules/ChanceWalk.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace Kestrova {

ChanceWalk::ChanceWalk() : ChanceWalk([] { return engine::Global<engine::GlobalRandom>().NextFloat(); }) {}

bool ChanceWalk::Picks(float chance) {
  sum_ += chance;
  if (sum_ > 1) {
    sum_ -= 1;
    threshold_ = roll_();
    hasPicked_ = false;
  }
  // With a roll of 0.5, chances of 0.3, 0.4 and 0.2 give sums of 0.3, 0.7 and 0.9, and only the
  // second is picked.
  if (hasPicked_ || sum_ < threshold_) return false;
  hasPicked_ = true;
  return true;
}

}  // namespace Kestrova
