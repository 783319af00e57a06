/*
 * Runs the real engine on a temporary data folder and checks which settings come out of Config.txt
 * and URLs.txt. The tests write their files first and then call Read, which enters a scene holding
 * the manager and steps frames until it reports ready.
 */
#include "startup/configuration/GameConstantManager.h"

#include "engine/host/Host.h"
#include "engine/storage/Files.h"
#include "startup/configuration/Register.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"
#include "tests/support/files/TemporaryFolder.h"

namespace Kestrova {
namespace {

class Configuration : public testing::Test {
 protected:
  // The body runs after both members are built. As `folder` is declared before `game`, it also
  // outlives the engine that reads from it.
  Configuration() { engine::Get<engine::Host>().dataFolder = folder.path(); }

  bool Read() {
    test::EnterScene("[{GameConstantManager: {}}]");
    // Without this, the wait below could succeed at once on a state that was ready before the
    // files were read.
    EXPECT_FALSE(GameConstantManager::isInit());
    return game.StepUntil(GameConstantManager::isInit, 20);
  }

  test::TemporaryFolder folder;
  test::TestEngine game{RegisterConfiguration};
};

TEST_F(Configuration, TakesQuotedSettingsAndLetsTheLaterFileWin) {
  // The value of A runs to the last quote of its line and keeps the inner ones, B in single quotes
  // gives no setting, and C is overridden by the other file.
  engine::ReplaceFile(folder / "Config.txt", "\"A\" = \"one\" \"two\"\r\n'B' = \"no\"\n\n\"C\"=\"early\"");
  engine::ReplaceFile(folder / "URLs.txt", "\"C\"=\"late\"");
  ASSERT_TRUE(Read());
  EXPECT_EQ(GameConstantManager::Get("A"), "one\" \"two");
  EXPECT_EQ(GameConstantManager::Get("B"), std::nullopt);
  EXPECT_EQ(GameConstantManager::Get("C"), "late");
}

TEST_F(Configuration, PassesOverAMissingFile) {
  engine::ReplaceFile(folder / "URLs.txt", "");
  EXPECT_TRUE(Read());
  // Taking the line is also what lets the test pass, since LogGuard fails it for errors left in
  // the log.
  EXPECT_EQ(test::TakeErrors("Config.txt").size(), 1u);
}

TEST_F(Configuration, IsNeverReadyWithoutAnyFile) {
  EXPECT_FALSE(Read());
  EXPECT_EQ(test::TakeErrors(" : file://").size(), 2u);
}

}  // namespace
}  // namespace Kestrova
