#pragma once

namespace Kestrova {

/// The singleton that counts fixed steps, by which a system at the frame rate tells how many ran since it last looked.
struct FixedFrame {
  /// The length of one step.
  float deltaTime = 0;
  int count = 0;

  /// The clock of skills and buffs.
  double elapsedTime() const { return double{deltaTime} * count; }
};

}  // namespace Kestrova
