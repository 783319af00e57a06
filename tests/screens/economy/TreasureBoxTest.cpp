/*
 * Drives a daily panel with three treasure boxes through the scene, from the points shown to the
 * rewards given. The fixture opens a menu whose panel holds a task list and the box rows side by
 * side. The tests tap the scene's own buttons, step the engine so that the service can answer, and
 * then read the row texts, the bar and the popup. Each test logs in and then opens the panel,
 * which starts inactive. Points come from collected tasks here, so a test chooses which boxes are
 * ready by the tasks it taps.
 */
#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "framework/ui/progress/Progressbar.h"
#include "screens/economy/activities/Mini_CActiveTreasureBox.h"
#include "screens/economy/activities/Mini_CDailyActive.h"
#include "startup/lobby/LoginManager.h"
#include "tests/screens/economy/Menu.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;

// Three boxes over two placed rows. The first task gives the points that open the first two, the second the rest.
constexpr char kTables[] = R"(
_actives: [
  {name: Bronze, exp: 20, rewards: [{name: Coins, type: Gold, count: 30}]},
  {name: Silver, exp: 60, rewards: [{name: Scroll, type: Item, count: 2}]},
  {name: Golden, exp: 100, rewards: [{name: Gems, type: Diamond, count: 5}, {name: Coins, type: Gold, count: 90}]}],
_quests: [
  {name: Visit, type: Login, capacity: 1, rewards: [{type: Active, count: 60}]},
  {name: Free, type: GoldsToUse, capacity: 0, rewards: [{type: Active, count: 40}]}],
_activesForDay: {activeNames: [Bronze, Silver, Golden], questNames: [Visit, Free]},
_activesForWeek: {activeNames: [], questNames: []},
_signInActiveNames: [],
_achievementQuestNames: []
)";

class TreasureBoxes : public Menu {
 protected:
  TreasureBoxes() {
    // A placed box row, told apart from the other by its Kind text, which clones keep.
    const auto box = [](const char* name) {
      // The first character of kRow is dropped because the row has to follow the list dash added
      // below on the same line. The style key is swapped, so the box rows carry the popup style
      // while the task row keeps the plain one.
      std::string row = engine::ReplaceAll(std::string(kRow).substr(1), "Mini_ActiveStyle:", "Mini_ActiveStyle_Popup:");
      row = engine::ReplaceAll(row, "name: Row", std::string("name: ") + name);
      row += std::string("  - {name: Kind, Text: {raycastTarget: false, text: ") + name + "}}\n";
      // Later lines are indented two columns deeper than the dash, which keeps them inside the
      // same list item.
      return "\n                - " + engine::ReplaceAll(row, "\n", "\n                  ");
    };
    Open(R"(
- name: Daily
  Mini_CDailyActive: {type: Day, view: Panel, mini_cActiveTreasuerBox: Boxes, moveIconEffectData: {index: 0}}
  children:
    - {name: Boxes, Mini_CActiveTreasureBox: {type: Day, view: Panel/Chests}}
    - name: Panel
      active: false
      Mini_VDailyActive: {type: Day, style: List/Row, group: List}
      children:
        - name: List
          rect: {anchor: Top, size: [400, 60]}
          VerticalLayout: {}
          children:
            - )" +
             engine::ReplaceAll(kRow, "\n", "\n              ") + R"(
        - name: Chests
          rect: {anchor: Bottom, size: [400, 300]}
          Mini_VActiveTreasureBox: {type: Day, style: [Row/First, Row/Second], group: Row, count: Points.Text.text, progressbar: Bar}
          children:
            - {name: Points, Text: {}}
            - {name: Bar, MixProgressbar: {}}
            - name: Row
              VerticalLayout: {}
              children:)" +
             box("First") + box("Second") + "\n",
         kTables);
  }

  /// Each shown box as "points state kind".
  std::vector<std::string> Boxes() const {
    std::vector<std::string> boxes;
    for (const engine::SceneObject& row : At("Daily/Panel/Chests/Row").children()) {
      // Hidden rows are left out here, so a count of all rows has to go through children()
      // instead.
      if (!row.activeSelf()) continue;
      const auto text = [&](const char* name) { return row.Find(name)->Get<engine::ui::Text>()->text(); };
      boxes.push_back(fmt::format("{} {} {}", text("Count"), text("State"), text("Kind")));
    }
    return boxes;
  }
  float Bar() const { return At("Daily/Panel/Chests/Bar").Get<Nerq::UI::Progressbar>()->value(); }
  std::string Points() const { return At("Daily/Panel/Chests/Points").Get<engine::ui::Text>()->text(); }
  void Tap(std::string_view path) {
    finger.Tap(At(path));
    engine.Step(3);
  }
  // Finds the task's row by name and taps its Collect button. The steps let the answer arrive
  // before the caller reads the boxes.
  void CollectTheTask(std::string_view name = "Visit") {
    finger.Tap(*RowOf("Daily/Panel/List", name).Find("Collect"));
    engine.Step(3);
  }
  // Taps the last row, which is the 100 point box, since the row made for it comes after the
  // placed ones. Loading must show right after the tap and be gone three steps later, whether the
  // box is given or refused.
  void CollectTheLastBox() {
    finger.Tap(*At("Daily/Panel/Chests/Row").children().back().Find("Collect"));
    EXPECT_TRUE(IsLoading()) << "while the service works";
    engine.Step(3);
    EXPECT_FALSE(IsLoading());
  }
  Mini_CDailyActive& panel() const { return *At("Daily").Get<Mini_CDailyActive>(); }
};

TEST_F(TreasureBoxes, ShowThePointsAgainstTheLastBoxWithTheTasks) {
  LogIn();
  SetOpen("Daily/Panel", true);
  EXPECT_EQ(Points(), "0");
  EXPECT_EQ(Bar(), 0.0f);
  EXPECT_THAT(Boxes(), ElementsAre("20 unfinished First", "60 unfinished Second", "100 unfinished First"))
      << "the box without a placed row is a copy of the first";

  // Visit gives 60 points. That passes 20 and exactly meets 60, so a box is ready at its threshold
  // and not only above it; the bar shows 60 / 100.
  CollectTheTask();
  EXPECT_EQ(Points(), "60") << "the task's points reach the boxes at once";
  EXPECT_FLOAT_EQ(Bar(), 0.6f);
  EXPECT_THAT(Boxes(), ElementsAre("20 ready First", "60 ready Second", "100 unfinished First"));
  // Hidden rows count here too, so making new rows and hiding the old ones would fail.
  EXPECT_EQ(At("Daily/Panel/Chests/Row").children().size(), 3u) << "rows are made once and reused";
}

TEST_F(TreasureBoxes, ABoxCollectedTooEarlyStaysAsItWas) {
  LogIn();
  SetOpen("Daily/Panel", true);
  CollectTheTask();
  // Only 60 of the 100 points are there. The tap still goes through loading, but must change no
  // state and open no popup.
  CollectTheLastBox();
  EXPECT_THAT(Boxes(), ElementsAre("20 ready First", "60 ready Second", "100 unfinished First"));
  EXPECT_TRUE(PopupCells().empty());
}

TEST_F(TreasureBoxes, CollectingABoxShowsItsFirstRewardOnce) {
  LogIn();
  SetOpen("Daily/Panel", true);
  // The two tasks give 60 + 40 = 100 points, just enough for the last box.
  CollectTheTask("Visit");
  CollectTheTask("Free");
  EXPECT_FLOAT_EQ(Bar(), 1.0f);

  // Read after the tasks and before the box, so the difference below is the box's gold alone.
  const int gold = LoginManager::instance()->gold();
  CollectTheLastBox();
  EXPECT_THAT(Boxes(), ElementsAre("20 ready First", "60 ready Second", "100 collected First"));
  EXPECT_THAT(PopupCells(), ElementsAre("Item 5")) << "the last box's first reward, of the two it gave";
  EXPECT_EQ(LoginManager::instance()->gold(), gold + 90) << "the other reaches the purse all the same";
  // With the popup shut, cells found after the second tap could only come from that tap.
  SetOpen("Popup", false);

  CollectTheLastBox();
  EXPECT_TRUE(PopupCells().empty()) << "a box is given once";
  EXPECT_THAT(Boxes(), ElementsAre("20 ready First", "60 ready Second", "100 collected First"));

  // Asks the service itself, as the rows could be right while the stored flags are not. The
  // actives come in table order, so index 2 is the box that was collected, and the size is
  // asserted before indexing.
  const auto answer = Ask<IUserData::Actives>(
      [](IUserData& service, auto report) { return service.QueryActives(0, UserActiveType::Day, report); });
  ASSERT_EQ(answer.actives.size(), 3u);
  EXPECT_FALSE(answer.actives[0].flag.Has(UserActive::Flag::Collected));
  EXPECT_FALSE(answer.actives[1].flag.Has(UserActive::Flag::Collected));
  EXPECT_TRUE(answer.actives[2].flag.Has(UserActive::Flag::Collected)) << "the service has it too";
}

}  // namespace
}  // namespace Kestrova
