#pragma once

#include "engine/core/Random.h"

namespace Kestrova {

/// Picks from a list of entries that are offered in order. Of each run whose chances add up to 1 it takes at most one,
/// so that chances of 0.5 and 0.5 give either entry, and 1 and 1 give both.
class ChanceDraw {
 public:
  /// Whether an entry is taken when the chances so far add up to exactly the drawn number.
  enum class Tie { Takes, Passes };

  /// Draws a number at once, and another whenever a new run begins.
  explicit ChanceDraw(engine::Random& random, Tie tie = Tie::Takes)
      : random_(random), tie_(tie), drawn_(random.NextFloat()) {}

  bool Takes(float chance) {
    sum_ += chance;
    if (sum_ > 1) {
      sum_ -= 1;
      drawn_ = random_.NextFloat();
      isTaken_ = false;
    }
    if (isTaken_) return false;
    isTaken_ = tie_ == Tie::Takes ? sum_ >= drawn_ : sum_ > drawn_;
    return isTaken_;
  }

 private:
  engine::Random& random_;
  Tie tie_;
  float drawn_;
  float sum_ = 0;
  bool isTaken_ = false;
};

}  // namespace Kestrova
