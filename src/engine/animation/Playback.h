#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Which clock an animator, timeline or particle system runs on.
enum class Clock { Scaled, Real };

/// A behaviour that moves on in the frame's animation stage.
class IAnimated {
 public:
  virtual void Advance() = 0;

 protected:
  ~IAnimated() = default;

 private:
  friend class Playback;

  std::int64_t advancedFrame_ = -1;
};

/// Advances what has been added, once a frame in that order. What is added meanwhile still moves in the same frame.
class Playback {
 public:
  /// This frame's seconds on a clock.
  static float Delta(Clock clock);

  void Add(IAnimated* animated) { playing_.push_back(animated); }
  void Remove(IAnimated* animated);
  void Advance();

 private:
  std::vector<Handle<IAnimated>> playing_;
};

}  // namespace engine
