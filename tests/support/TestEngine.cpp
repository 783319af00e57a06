/*
 * Steps the engine by hand and holds the log of the running test. The guard opens a capture as a
 * test starts, the Take functions remove lines from it, and the errors still there at the end
 * become failures.
 */
#include "tests/support/TestEngine.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Register.h"

namespace test {
namespace {

// Holds a value only from OnTestStart to OnTestEnd, so the Take functions may be called only in
// between.
std::optional<engine::LogCapture> capture;

}  // namespace

TestEngine::TestEngine() { Install(engine::RegisterScene); }

void TestEngine::Step(int frames, float delta) {
  for (int i = 0; i < frames; ++i) RunFrame(delta);
}

// Rounded, as the division may land just beside a whole number: 1 second at 0.02 gives 50 steps.
void TestEngine::StepSeconds(float seconds, float delta) { Step(engine::RoundToInt(seconds / delta), delta); }

bool TestEngine::StepUntil(const std::function<bool()>& condition, int mostFrames) {
  // The condition is asked before the first step and once more after the last, so a limit of 20
  // frames means up to 21 checks, and a condition that already holds costs no frame.
  for (int i = 0; !condition(); ++i) {
    if (i == mostFrames) return false;
    Step();
  }
  return true;
}

void LogGuard::OnTestStart(const testing::TestInfo&) { capture.emplace(); }

void LogGuard::OnTestEnd(const testing::TestInfo&) {
  for (const std::string& line : TakeErrors()) ADD_FAILURE() << "Unexpected error line: " << line;
  capture.reset();
}

std::vector<std::string> TakeErrors(std::string_view part) { return capture->Take(engine::LogLevel::Error, part); }

std::vector<std::string> TakeWarnings(std::string_view part) { return capture->Take(engine::LogLevel::Warning, part); }

std::vector<std::string> TakeInfo(std::string_view part) { return capture->Take(engine::LogLevel::Info, part); }

}  // namespace test
