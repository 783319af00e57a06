#include "app/Launch.h"

#include "app/Register.h"
#include "engine/core/Type.h"
#include "engine/scene/Behaviour.h"
#include "engine/storage/Preferences.h"
#include "tests/support/TestEngine.h"
#include "tests/support/files/TemporaryFolder.h"

namespace Kestrova {
namespace {

using engine::Get;
using engine::Preferences;

class LastWords final : public engine::Behaviour {
  void OnAppFocus(bool hasFocus) override { Say(hasFocus ? "focused" : "unfocused"); }
  void OnAppPause(bool isPaused) override { Say(isPaused ? "paused" : "resumed"); }
  void OnAppQuit() override { Say("quit"); }

  static void Say(std::string_view word) { Get<Preferences>().SetString("word", word); }
};

TEST(Launch, WhatIsWrittenOnFocusLossPauseAndQuitIsSyncedWithoutAnotherFrame) {
  const test::TemporaryFolder folder;
  test::TestEngine engine(RegisterGame);
  Get<Preferences>().Open(folder / "save.db");
  engine::SceneObject::Create("Listener").Add<LastWords>();

  // Only a sync moves changes from the store's log into its main file, so a copy of that alone is what a power cut
  // would leave at worst.
  auto synced = [&, copies = 0]() mutable {
    const std::string copy = folder / fmt::format("copy{}.db", ++copies);
    std::filesystem::copy_file(folder / "save.db", copy);
    Preferences survivor;
    survivor.Open(copy);
    return survivor.GetString("word");
  };
  PassOnChanges({}, {.hasFocus = false});
  EXPECT_EQ(synced(), "unfocused");
  PassOnChanges({}, {.isPaused = true});
  EXPECT_EQ(synced(), "paused");
  Conclude();
  EXPECT_EQ(synced(), "quit");
}

}  // namespace
}  // namespace Kestrova
