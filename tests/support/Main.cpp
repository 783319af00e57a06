#include "engine/core/Log.h"
#include "tests/support/TestEngine.h"

namespace test {
namespace {

std::optional<engine::LogCapture> capture;

/// Captures each test's log, and fails the test for every error line that it did not take.
class LogGuard final : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { capture.emplace(); }

  void OnTestEnd(const testing::TestInfo&) override {
    for (const std::string& line : TakeErrors()) ADD_FAILURE() << "Unexpected error line: " << line;
    capture.reset();
  }
};

}  // namespace

std::vector<std::string> TakeErrors(std::string_view part) { return capture->Take(engine::LogLevel::Error, part); }

std::vector<std::string> TakeWarnings(std::string_view part) { return capture->Take(engine::LogLevel::Warning, part); }

std::vector<std::string> TakeInfo(std::string_view part) { return capture->Take(engine::LogLevel::Info, part); }

}  // namespace test

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new test::LogGuard);
  return RUN_ALL_TESTS();
}
