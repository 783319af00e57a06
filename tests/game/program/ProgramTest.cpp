/*
 * Runs the built game as a separate process and judges it from outside, by its exit status, its
 * output and the files it leaves. Run starts the program through the shell in the test's own
 * folder and keeps what it printed, which the checks then read. Runs within one test share that
 * folder, so a later run meets the save and analytics of an earlier one.
 */
#include <gmock/gmock.h>
#include <stb_image.h>
#include <sys/wait.h>

#include "engine/host/Host.h"
#include "engine/storage/Files.h"
#include "tests/support/files/TemporaryFolder.h"

namespace {

using testing::HasSubstr;

#if defined(__SANITIZE_ADDRESS__)
// Under a sanitizer Mesa draws on the program's own thread, as in the tests that draw in their own process. The leak
// check at the program's exit is left to those tests, which play the same frames: after Mesa had drawn, it now and
// then crashed in the sanitizer's own tracer.
constexpr char kOffscreen[] = "SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=0 ASAN_OPTIONS=detect_leaks=0";
#elif defined(__SANITIZE_THREAD__)
constexpr char kOffscreen[] = "SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=0";
#else
constexpr char kOffscreen[] = "SDL_VIDEODRIVER=offscreen";
#endif

// The search goes on one character after each match, so overlapping matches count: "aa" is in
// "aaa" twice.
int Count(std::string_view text, std::string_view part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class Program : public testing::Test {
 protected:
  /// Runs the game in a folder of its own, and gives its exit status.
  int Run(std::string_view options, std::string_view environment = kOffscreen) {
    // env -i empties the environment, so the program sees just the variables named here and
    // nothing of the machine's own display. The shell expands $PWD after the cd, so it is the
    // test's folder. Options stay unquoted so that the shell splits them. A run that hangs is
    // ended by timeout with status 124.
    const std::string command = fmt::format(
        "cd '{}' && env -i XDG_DATA_HOME=$PWD SDL_AUDIODRIVER=dummy {} timeout 300 '{}/kestrova' {} >output 2>&1",
        folder_.path().string(), environment, engine::ProgramFolder().string(), options);
    // std::system answers a wait status, not the exit status: on Linux an exit with 1 arrives as
    // 256, which WEXITSTATUS turns back into 1.
    const int status = std::system(command.c_str());
    output_ = test::ReadFile(folder_.path() / "output");
    return WEXITSTATUS(status);
  }

  test::TemporaryFolder folder_;
  // What the last run wrote to both output streams; each run replaces it.
  std::string output_;
};

TEST_F(Program, BootsIntoTheFirstLevelWithoutErrorsAndSavesTheLastFrame) {
  ASSERT_EQ(Run("--frames 200 --size 90x160 --workers 2 --save-dir saves --screenshot last.png"), 0) << output_;
  EXPECT_THAT(output_, testing::Not(HasSubstr("error")));
  EXPECT_THAT(output_, HasSubstr("Clear Progress Bar : LoadScene"));
  EXPECT_TRUE(engine::FileExists(folder_.path() / "saves/save.db"));

  glm::ivec2 size;
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load((folder_.path() / "last.png").c_str(), &size.x, &size.y, nullptr, 3), stbi_image_free);
  ASSERT_EQ(size, glm::ivec2(90, 160));
  int green = 0;
  // The image was loaded with three channels, so a pixel is three bytes. It counts as green when
  // green leads both others by more than 20: (100, 130, 90) does, (100, 120, 90) does not. More
  // than 4800 of the 14400 pixels must.
  for (int index = 0; index < size.x * size.y; ++index) {
    const stbi_uc* rgb = pixels.get() + 3 * index;
    green += rgb[1] > std::max(rgb[0], rgb[2]) + 20;
  }
  EXPECT_GT(green, size.x * size.y / 3) << "the meadow fills the screen";
}

TEST_F(Program, ASaveFileThatCannotTakeAWriteIsKeptAsideAndTheNextOneSaves) {
  constexpr char kRun[] = "--frames 60 --size 90x160 --save-dir saves";
  const std::filesystem::path save = folder_.path() / "saves/save.db";
  ASSERT_EQ(Run(kRun), 0) << output_;
  // One flipped bit in the version that a writer must know.
  std::string flipped = test::ReadFile(save);
  // An exclusive or changes the byte whatever it held, and keeps the file's length.
  flipped[18] ^= 1 << 3;
  engine::ReplaceFile(save, flipped);

  ASSERT_EQ(Run(kRun), 0) << output_;
  EXPECT_EQ(Count(output_, "cannot take a write"), 1) << output_;
  EXPECT_THAT(output_, testing::Not(HasSubstr("not being saved")));
  // Comparing inside EXPECT_TRUE keeps the binary contents out of a failure's message.
  EXPECT_TRUE(test::ReadFile(folder_.path() / "saves/save.db.damaged-1") == flipped);

  // This run opens the save that the one before began afresh, which shows that it can be used.
  ASSERT_EQ(Run(kRun), 0) << output_;
  EXPECT_THAT(output_, testing::Not(HasSubstr("error")));
}

TEST_F(Program, EveryRunAddsItsAnalyticsToThoseOfTheRunsBefore) {
  for (int run = 0; run < 2; ++run) ASSERT_EQ(Run("--frames 30 --size 90x160 --save-dir saves"), 0) << output_;
  const std::string analytics = test::ReadFile(folder_.path() / "saves/analytics.jsonl");
  EXPECT_EQ(Count(analytics, "\"app_start\""), 2) << analytics;
}

TEST_F(Program, AnswersHelpAndVersionWithoutAWindow) {
  // The last case of the test below starts the game in this same empty environment and gets "no
  // display", so an answer here shows that none was needed.
  EXPECT_EQ(Run("--help", ""), 0) << output_;
  for (const char* option :
       {"--data-dir", "--save-dir", "--size", "--workers", "--frames", "--screenshot", "--debug"}) {
    EXPECT_THAT(output_, HasSubstr(option));
  }
  EXPECT_EQ(Run("--version", ""), 0) << output_;
  EXPECT_THAT(output_, testing::StartsWith("Kestrova "));
}

TEST_F(Program, EndsWithOneClearLineWhenItCannotStart) {
  const struct {
    const char *options, *environment, *reason;
  } cases[] = {{"--data-dir nowhere", kOffscreen, "nowhere"},
               {"--data-dir .", kOffscreen, "builtin"},
               {"--save-dir output/saves", kOffscreen, "output/saves"},
               {"--size 540", kOffscreen, "WxH"},
               {"--workers 0", kOffscreen, "--workers"},
               {"", "SDL_VIDEODRIVER=dummy", "OpenGL ES 3.0"},
               {"", "SDL_VIDEODRIVER=offscreen __EGL_VENDOR_LIBRARY_FILENAMES=none", "OpenGL ES 3.0"},
               {"", "", "no display"}};
  for (const auto& c : cases) {
    // A crash or a timeout ends with another status, so this also tells a refusal from those.
    EXPECT_EQ(Run(c.options, c.environment), EXIT_FAILURE) << c.reason;
    EXPECT_THAT(output_, HasSubstr(c.reason));
    EXPECT_EQ(std::ranges::count(output_, '\n'), 1) << output_;
  }
}

}  // namespace
