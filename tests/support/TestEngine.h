#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace test {

/// The real engine with scenes and the given folders installed, stepped by hand.
class TestEngine : public engine::Engine {
 public:
  /// One fixed step, so that every frame holds exactly one.
  static constexpr float kFrame = 0.02f;

  TestEngine();
  template <std::convertible_to<Registration>... Registrations>
  explicit TestEngine(Registrations... registrations) : TestEngine() {
    (Install(registrations), ...);
  }

  void Step(int frames = 1, float delta = kFrame);
  void StepSeconds(float seconds, float delta = kFrame);
  /// False when the condition still fails after `mostFrames`.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, int mostFrames = 3000);
};

/// Captures each test's log, and fails the test for every error line that it did not take. A test program's `main`
/// appends it to the listeners. The log is kept apart from `main`, so that a program with a `main` of its own, as a
/// benchmark, can link the fixtures.
class LogGuard final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override;
  void OnTestEnd(const testing::TestInfo&) override;
};

/// Removes and returns the error lines logged so far that contain `part`. Any that a test leaves fail it.
std::vector<std::string> TakeErrors(std::string_view part = {});
/// The same for lines that never fail a test.
std::vector<std::string> TakeWarnings(std::string_view part = {});
std::vector<std::string> TakeInfo(std::string_view part = {});

}  // namespace test
