#pragma once

#include <functional>
#include <utility>

namespace Kestrova {

/// Picks from a list of chances, one by one. Each whole unit of their sum has one roll, and picks the first option
/// whose running sum within the unit reaches it. An option that crosses into a new unit loses its share of the old.
class ChanceWalk {
 public:
  /// Rolls with the global generator.
  ChanceWalk();
  explicit ChanceWalk(std::function<float()> roll) : roll_(std::move(roll)), threshold_(roll_()) {}

  /// Takes the next option's chance.
  bool Picks(float chance);

 private:
  std::function<float()> roll_;
  float threshold_;
  float sum_ = 0;
  bool hasPicked_ = false;
};

}  // namespace Kestrova
