#include "engine/core/Calendar.h"
#include "engine/core/Text.h"
#include "screens/economy/activities/Mini_CDailyActive.h"
#include "screens/services/Mini_EventManager.h"
#include "startup/lobby/LoginManager.h"
#include "tests/screens/economy/Menu.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using Type = UserQuest::Type;

// Two tasks that gold counts towards, so that the bus has a choice to make.
constexpr char kTables[] = R"(
_quests: [
  {name: Visit, type: Login, capacity: 1, rewards: [{type: Active, count: 10}]},
  {name: Earn, type: GoldsToGet, capacity: 100, rewards: [{type: Active, count: 20}]},
  {name: Hoard, type: GoldsToGet, capacity: 50, rewards: [{type: Active, count: 5}]},
  {name: Spend, type: GoldsToUse, capacity: 5, rewards: [{type: Active, count: 5}]}],
_activesForDay: {activeNames: [Small], questNames: [Visit, Earn, Hoard, Spend]},
_achievementQuestNames: []
)";

// Opens the scene in its constructor but does not log in, so that a test can look at the panel
// before any answer has come.
class TaskPanel : public Menu {
 protected:
  TaskPanel() {
    // kRow is nested into the list, with its lines indented by 14 columns to sit below the dash.
    // The guide's one entry ties GoldsToGet to event 0, which switches Shop on; no other task type
    // has an entry.
    Open(R"(
- name: Daily
  Mini_CDailyActive:
    type: Day
    view: Panel
    mini_cActiveTreasuerBox: Boxes
    mini_cActive: Guide
    moveIconEffectData: {index: 0}
    miniFundAndWarOrderManager: [Fund, Pass]
    CanShowRedPoint: Red.SetActive(true)
    CanNotShowRedPoint: Red.SetActive(false)
  children:
    - {name: Red, active: false}
    - {name: Guide, Mini_CActive: {activeGuideEvent: [Shop.SetActive(true)], guideEvent: [{type: GoldsToGet, index: 0}]}}
    - {name: Boxes, NotingBoxes: {}}
    - {name: Fund, NotingTrack: {}}
    - {name: Pass, NotingTrack: {}}
    - {name: Shop, active: false}
    - name: Panel
      active: false
      Mini_VDailyActive: {type: Day, style: List/Row, group: List}
      children:
        - name: List
          VerticalLayout: {}
          children:
            - )" +
             engine::ReplaceAll(kRow, "\n", "\n              ") +
             R"(
)",
         kTables);
    panel = At("Daily").Get<Mini_CDailyActive>();
  }

  std::vector<std::string> Shown() const { return Rows("Daily/Panel/List"); }
  engine::SceneObject& Row(std::string_view tip) const { return RowOf("Daily/Panel/List", tip); }
  NotingBoxes& boxes() const { return *At("Daily/Boxes").Get<NotingBoxes>(); }
  NotingTrack& track(std::string_view name) const {
    return *At(std::string("Daily/") + std::string(name)).Get<NotingTrack>();
  }

  // Set at the end of the constructor and owned by the scene.
  Mini_CDailyActive* panel = nullptr;
};

TEST_F(TaskPanel, ShowsTheAnswerTheNextTimeItOpens) {
  SetOpen("Daily/Panel", true);
  EXPECT_TRUE(Shown().empty()) << "nothing is known before the player is";
  SetOpen("Daily/Panel", false);

  LogIn();
  EXPECT_TRUE(Shown().empty()) << "the answer waits for the panel to open";
  // The boxes get the model by reference, so the points that the panel adds to it later are
  // visible to them without another OnStart().
  EXPECT_EQ(boxes().model, panel->model_.get()) << "the boxes read the panel's model";
  EXPECT_EQ(boxes().shows, 0);

  SetOpen("Daily/Panel", true);
  engine.Step(3);
  EXPECT_THAT(Shown(), ElementsAre("Visit 10 ready", "Earn 20 unfinished", "Hoard 5 unfinished", "Spend 5 unfinished"));
  // Notes for the counts in other tests: one opening after a login makes two calls, so a later
  // collect is the third.
  EXPECT_EQ(boxes().shows, 2) << "the boxes are drawn with the tasks, and again with the service's answer";
}

TEST_F(TaskPanel, AddsBusProgressToTheFirstTaskOfItsType) {
  // Sent before the login, when no tasks are known. The event is not kept for later: Earn still
  // starts from 0.
  Mini_EventManager::TriggerEvent(CollectTaskData{Type::GoldsToGet, 500});
  LogIn();
  EXPECT_EQ(panel->model_->GetActiveData()->quests.at(1).count, 0) << "progress before the answer is dropped";

  const struct {
    Type type;
    // Running totals, so the order of the cases matters. A count of zero or less adds 1: 0 brings
    // Earn to 1, 500 to 501 and -4 to 502. The total is not held at the capacity of 100.
    // DiamondsToUse has no task and changes neither total.
    int count, earned, used;
  } cases[] = {{Type::GoldsToGet, 0, 1, 0},   {Type::GoldsToGet, 500, 501, 0}, {Type::GoldsToGet, -4, 502, 0},
               {Type::GoldsToUse, 1, 502, 1}, {Type::GoldsToUse, 2, 502, 3},   {Type::DiamondsToUse, 9, 502, 3}};
  for (const auto& c : cases) {
    Mini_EventManager::TriggerEvent(CollectTaskData{c.type, c.count});
    const auto& quests = panel->model_->GetActiveData()->quests;
    EXPECT_EQ(quests.at(1).count, c.earned) << c.count;
    EXPECT_EQ(quests.at(2).count, 0) << "only the first task of a type gains";
    EXPECT_EQ(quests.at(3).count, c.used) << c.count;
  }

  Mini_EventManager::TriggerEvent(CollectTaskData{Type::Unknown, 1});
  EXPECT_THAT(test::TakeErrors(), ElementsAre(testing::HasSubstr("Unknown type")));
}

TEST_F(TaskPanel, TheLobbysNextListingPastMidnightBringsTheNewDay) {
  LogIn();
  SetOpen("Daily/Panel", true);
  finger.Tap(*Row("Visit").Find("Collect"));
  engine.Step(3);
  EXPECT_EQ(Shown().front(), "Visit 10 collected");
  SetOpen("Daily/Panel", false);

  // One day later than the time at which the player logged in. No second LogIn() follows, so the
  // lobby's query has to count the new day and make the panel read its tasks afresh.
  engine::Global<engine::Calendar>().set_clock(
      [] { return engine::DateTime::FromUnixSeconds(1'930'305'600 + 86'400); });
  LoginManager::instance()->CollectAndQueryLevels();
  engine.Step(8);
  SetOpen("Daily/Panel", true);
  EXPECT_EQ(Shown().front(), "Visit 10 ready") << "today's login, and today's task";
}

TEST_F(TaskPanel, ItsRedPointIsOnWhileATaskCanBeCollected) {
  LogIn();
  EXPECT_TRUE(At("Daily/Red").activeSelf()) << "the day's visit";
  SetOpen("Daily/Panel", true);
  finger.Tap(*Row("Visit").Find("Collect"));
  engine.Step(3);
  // The visit's 10 points are enough for the day's first box, so the point stays on for another
  // reason than before.
  EXPECT_TRUE(At("Daily/Red").activeSelf()) << "its points open the box";
  // As the boxes mark the one they collected.
  panel->model_->GetActiveData()->actives.at(0).flag.Set(UserActive::Flag::Collected);
  engine.Step();
  EXPECT_FALSE(At("Daily/Red").activeSelf());
  // Spend has a capacity of 5, so this one event completes it. The points of the other tasks play
  // no part, as Earn and Hoard are still at 0.
  Mini_EventManager::TriggerEvent(CollectTaskData{Type::GoldsToUse, 5});
  engine.Step();
  EXPECT_TRUE(At("Daily/Red").activeSelf()) << "progress from the bus finished the spending";
}

TEST_F(TaskPanel, StopsListeningWhenDisabled) {
  LogIn();
  At("Daily").SetActive(false);
  Mini_EventManager::TriggerEvent(CollectTaskData{Type::GoldsToGet, 50});
  At("Daily").SetActive(true);
  // Sent right after the panel is enabled again, and it counts for nothing either: Earn stays at 0
  // after both events.
  Mini_EventManager::TriggerEvent(CollectTaskData{Type::GoldsToGet, 50});
  EXPECT_EQ(panel->model_->GetActiveData()->quests.at(1).count, 0);
}

TEST_F(TaskPanel, CollectingATaskAddsItsPointsToThePanelAndTheTracks) {
  LogIn();
  SetOpen("Daily/Panel", true);
  engine.Step(3);
  const int pointsBefore = panel->model_->GetActiveData()->exp;
  finger.Tap(*Row("Visit").Find("Collect"));
  // Checked before any step, as the overlay goes away once the answer is in.
  EXPECT_TRUE(IsLoading()) << "while the service works";
  engine.Step(3);

  EXPECT_FALSE(IsLoading());
  EXPECT_THAT(Shown(),
              ElementsAre("Visit 10 collected", "Earn 20 unfinished", "Hoard 5 unfinished", "Spend 5 unfinished"));
  EXPECT_EQ(panel->model_->GetActiveData()->exp, pointsBefore + 10);
  EXPECT_EQ(boxes().shows, 3) << "the boxes are drawn again with the new points";
  EXPECT_THAT(track("Fund").gained, ElementsAre(10));
  EXPECT_THAT(track("Pass").gained, ElementsAre(10));
  EXPECT_EQ(panel->moveIconEffectData_.source.get(), &Row("Visit")) << "the icons fly from the row";

  // Asks the service directly, because the panel's model alone could show the task as collected
  // without the service having stored it.
  const auto answer = Ask<IUserData::Actives>(
      [](IUserData& service, auto report) { return service.QueryActives(0, UserActiveType::Day, report); });
  EXPECT_TRUE(answer.quests.at(0).flag.Has(UserQuest::Flag::Collected)) << "the service has it too";
  EXPECT_EQ(answer.exp, pointsBefore + 10);
}

TEST_F(TaskPanel, ARefusedCollectShowsTheServicesProgressAgain) {
  LogIn();
  SetOpen("Daily/Panel", true);
  engine.Step(3);
  // The bus says more than the service counted, and a collect draws the panel again.
  Mini_EventManager::TriggerEvent(CollectTaskData{Type::GoldsToGet, 100});
  finger.Tap(*Row("Visit").Find("Collect"));
  engine.Step(3);
  EXPECT_EQ(Shown().at(1), "Earn 20 ready");
  const int pointsBefore = panel->model_->GetActiveData()->exp;
  // The panel takes Earn for finished and sends the request, which the service refuses. No points
  // may be added, and the row has to fall back to the service's progress.
  finger.Tap(*Row("Earn").Find("Collect"));
  engine.Step(4);

  EXPECT_FALSE(IsLoading());
  EXPECT_EQ(panel->model_->GetActiveData()->exp, pointsBefore);
  EXPECT_THAT(track("Fund").gained, ElementsAre(10)) << "the visit's points only";
  EXPECT_THAT(Shown(),
              ElementsAre("Visit 10 collected", "Earn 20 unfinished", "Hoard 5 unfinished", "Spend 5 unfinished"))
      << "at once, without opening the panel again";
}

TEST_F(TaskPanel, GoToRaisesTheEventOfTheTaskTypeOnly) {
  LogIn();
  SetOpen("Daily/Panel", true);
  finger.Tap(*Row("Visit").Find("Goto"));
  EXPECT_FALSE(At("Daily/Shop").activeSelf()) << "logging in has no place to go";
  // Hoard is of the type GoldsToGet, for which the guide has its entry, so the tap raises event 0
  // and Shop appears. Visit is of the type Login and finds none.
  finger.Tap(*Row("Hoard").Find("Goto"));
  EXPECT_TRUE(At("Daily/Shop").activeSelf());
}

}  // namespace
}  // namespace Kestrova
