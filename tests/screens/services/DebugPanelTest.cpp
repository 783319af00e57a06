/*
 * Drives the debug panel through its public members: the pooled stage buttons, the picked stage,
 * the play-time clock and the time stored when the app is left. The fixture switches the panel on,
 * then loads a scene with an inactive button template and a clock text. Stage changes are read
 * back from the global LevelShared, leave times from Preferences.
 */
#include "engine/core/Calendar.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "level/components/LevelShared.h"
#include "level/hud/LevelManager.h"
#include "screens/services/MiniDebugOutInstance.h"
#include "screens/services/Register.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;

class DebugPanel : public testing::Test {
 protected:
  DebugPanel() {
    // isWanted() returns a reference to a static flag, set here before EnterScene creates the
    // panel.
    MiniDebugOutInstance::isWanted() = true;
    root = &test::EnterScene(R"(
- name: Debug
  MiniDebugOutInstance: {stageStyle: List/Stage, currentTime: Clock}
  children:
    - {name: Clock, Text: {}}
    - name: List
      children: [{name: Stage, active: false, MiniDebugButton: {textValue: Label}, children: [{name: Label, Text: {}}]}]
)");
    panel = root->Get<MiniDebugOutInstance>();
  }

  static std::vector<engine::FixedString128> Names(std::initializer_list<const char*> names) {
    return {names.begin(), names.end()};
  }

  /// What the active buttons show, in list order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const auto& button : panel->buttonList) {
      EXPECT_TRUE(button->object().activeSelf());
      shown.push_back(button->textValue->text());
    }
    return shown;
  }

  test::TestEngine engine{RegisterScreensServices};
  engine::SceneObject* root = nullptr;
  MiniDebugOutInstance* panel = nullptr;
};

// Five buttons are made, then three are kept in use and two go to the spare list. Asking for six
// takes the three, the two spares and one new clone, so the list grows from 6 children to 7,
// template included.
TEST_F(DebugPanel, RebuildingKeepsTheSpareButtonsForLater) {
  panel->CreateButtonStyle(Names({"1-1", "1-2", "1-3", "1-4", "1-5"}));
  panel->CreateButtonStyle(Names({"2-1", "2-2", "2-3"}));
  EXPECT_THAT(Shown(), ElementsAre("2-1", "2-2", "2-3"));
  EXPECT_EQ(panel->unActiveButtonList.size(), 2u);
  for (const auto& spare : panel->unActiveButtonList) EXPECT_FALSE(spare->object().activeSelf());
  EXPECT_EQ(root->Find("List")->childCount(), 6) << "the template and five clones";

  panel->CreateButtonStyle(Names({"3-1", "3-2", "3-3", "3-4", "3-5", "3-6"}));
  EXPECT_THAT(Shown(), ElementsAre("3-1", "3-2", "3-3", "3-4", "3-5", "3-6"));
  EXPECT_EQ(root->Find("List")->childCount(), 7);
}

// A click sets only the panel's own status and name; the shared stage stays 0 until SetStatusValue
// is called.
TEST_F(DebugPanel, PickingAStageOnlyRemembersIt) {
  panel->CreateButtonStyle(Names({"Forest 3"}));
  panel->buttonList.at(0)->ButtonEventInput();
  EXPECT_TRUE(panel->GetStatusChange());
  EXPECT_EQ(panel->GetStateName(), "Forest 3");
  EXPECT_EQ(engine::Global<LevelShared>().stage, 0);
}

TEST_F(DebugPanel, ApplyingAStageRestartsTheRunningLevelThere) {
  panel->SetStatusValue(2);
  EXPECT_EQ(engine::Global<LevelShared>().stage, 2) << "with no level it waits for the next";

  LevelManager& level = test::Spawn("{name: Level}").Add<LevelManager>();
  engine.Step();
  // Cleared after the level has had its first frame, so that a true value below can only come from
  // SetStatusValue.
  level.isRestart = false;
  panel->SetStatusValue(4);
  EXPECT_EQ(panel->GetSetStatusValue(), 4);
  EXPECT_EQ(engine::Global<LevelShared>().stage, 4);
  EXPECT_TRUE(level.isRestart);
}

TEST_F(DebugPanel, ShowsThePlayTimeInHoursMinutesAndSeconds) {
  // The time is cut to whole seconds, not rounded: 59.9 shows as 59. 3725 is 1 * 3600 + 2 * 60 +
  // 5, and 90000 seconds show as 25 hours because the hours do not wrap at a day.
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{0, "00:00:00"}, {3725, "01:02:05"}, {59.9f, "00:00:59"}, {90000, "25:00:00"}};
  for (const auto& c : cases) {
    panel->calTime = c.seconds;
    panel->TimeShow();
    EXPECT_EQ(panel->currentTime->text(), c.text);
  }
  panel->ResetCalTime();
  panel->TimeShow();
  EXPECT_EQ(panel->currentTime->text(), "00:00:00");
}

TEST_F(DebugPanel, StoresTheTimeTheAppWasLeft) {
  engine::Preferences& preferences = engine::Get<engine::Preferences>();
  std::int64_t now = 1'700'000'000;
  // The clock captures now by reference, so each increment in the loop moves the engine's time as
  // well.
  engine::Global<engine::Calendar>().set_clock([&] { return engine::DateTime::FromUnixSeconds(now); });
  engine::Scenes& scenes = engine::Get<engine::Scenes>();
  const struct {
    void (*leave)(engine::Scenes&);
    bool stores;
  } cases[] = {
      {[](engine::Scenes& s) { s.NotifyPause(true); }, true},  {[](engine::Scenes& s) { s.NotifyPause(false); }, false},
      {[](engine::Scenes& s) { s.NotifyFocus(false); }, true}, {[](engine::Scenes& s) { s.NotifyFocus(true); }, false},
      {[](engine::Scenes& s) { s.NotifyQuit(); }, true},
  };
  for (const auto& c : cases) {
    // The key is removed and the clock moved on before each case, so a value left by an earlier
    // case cannot pass for a new one. The first case must store 1700000001; gaining focus or
    // resuming must leave the key missing, which reads as an empty string.
    preferences.DeleteKey("Mini_OffLineTime");
    ++now;
    c.leave(scenes);
    EXPECT_EQ(preferences.GetString("Mini_OffLineTime"), c.stores ? std::to_string(now) : "");
  }
}

}  // namespace
}  // namespace Kestrova
