#pragma once

namespace engine {

/// How a value travels from one key to the next.
enum class Ease {
  Linear,
  /// Slow at both ends.
  Smooth,
  /// Slow at the start.
  In,
  /// Slow at the end.
  Out,
  /// Overshoots once.
  Back,
  /// Wobbles about the end.
  Spring,
  /// Stays put, then jumps.
  Step,
};

/// The share of the way covered after a share of the time.
float Eased(Ease ease, float time);

}  // namespace engine
