#pragma once

#include <cstdint>

namespace engine {

/// The frame clocks, in seconds. They move only between frames, so jobs may read them.
class Time {
 public:
  /// The most that one frame advances scaled time, before scaling.
  static constexpr float kLongestFrame = 0.1f;

  /// Scaled time, which stands still at time scale 0.
  static double now() { return state_.now; }
  static float delta() { return state_.delta; }
  static double sinceSceneLoad() { return state_.now - state_.sceneLoadTime; }

  /// Real time, which is neither scaled nor clamped.
  static double realNow() { return state_.realNow; }
  static float realDelta() { return state_.realDelta; }

  /// The number of frames begun.
  static std::int64_t frame() { return state_.frame; }

  static float scale() { return state_.scale; }
  /// Counts from the next frame on. Anything but a positive number stops the clock.
  static void set_scale(float scale) { state_.scale = scale > 0 ? scale : 0; }

  static float fixedStep() { return state_.fixedStep; }
  static void set_fixedStep(float seconds);
  /// The time that the fixed steps have reached: less than one step behind `now()` once a frame's steps have run.
  static double fixedNow() { return state_.fixedNow; }
  /// Advances `fixedNow()` by one step if a whole one is due. Only the fixed-step phase calls it.
  static bool TakeFixedStep();

  /// Frames a second that the program aims for; 0 or less leaves them unpaced.
  static int targetFrameRate() { return state_.targetFrameRate; }
  static void set_targetFrameRate(int rate) { state_.targetFrameRate = rate; }

 private:
  friend class Engine;
  friend class Scenes;

  struct State {
    double now = 0, realNow = 0, fixedNow = 0, sceneLoadTime = 0;
    float delta = 0, realDelta = 0, scale = 1, fixedStep = 0.02f;
    std::int64_t frame = 0;
    int targetFrameRate = 60;
  };

  static void BeginFrame(float realDelta);

  static State state_;
};

}  // namespace engine
