/*
 * Plays through the weekly sign-in: the player-data service counts days of login, the panel draws
 * a row for each weekday, and a tap on a row's Collect button goes back to the service. Time moves
 * by changing `now`, which the global calendar reads through the fixture's clock; a levels query
 * afterwards lets the service count the new day. Answers take some frames to arrive, so the tests
 * step the engine between an action and the check of its result.
 */
#include "engine/core/Calendar.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "screens/economy/activities/Mini_CSignIn.h"
#include "startup/lobby/LoginManager.h"
#include "tests/screens/economy/Menu.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;

// A week of seven days; day n needs n logins and gives 10 n gold, but for Saturday's cap of stage 2.
constexpr char kTables[] = R"(
_actives: [
  {name: Mon, exp: 1, rewards: [{name: Coins, type: Gold, count: 10}]},
  {name: Tue, exp: 2, rewards: [{name: Coins, type: Gold, count: 20}]},
  {name: Wed, exp: 3, rewards: [{name: Gems, type: Diamond, count: 30}, {name: Coins, type: Gold, count: 5}]},
  {name: Thu, exp: 4, rewards: [{name: Coins, type: Gold, count: 40}]},
  {name: Fri, exp: 5, rewards: [{name: Coins, type: Gold, count: 50}]},
  {name: Sat, exp: 6, rewards: [{name: Cap, type: Accessory, count: 2}]},
  {name: Sun, exp: 7, rewards: [{name: Scroll, type: Item, count: 7}]}],
_signInActiveNames: [Mon, Tue, Wed, Thu, Fri, Sat, Sun],
_activesForDay: {activeNames: [], questNames: []},
_activesForWeek: {activeNames: [], questNames: []}
)";

class SignIn : public Menu {
 protected:
  SignIn() {
    // The clock stands on a Monday noon until a test moves it.
    engine::Global<engine::Calendar>().set_clock([this] { return engine::DateTime::FromUnixSeconds(now); });
    // A day template, told apart from the last day's by its Kind text.
    const auto day = [](const char* name) {
      // The first character of kRow is cut off because the list dash is put in front of the row
      // below. Its later lines are then indented by 14 columns, the width of the 12 spaces and the
      // dash, so that they line up with the first key.
      std::string row = engine::ReplaceAll(std::string(kRow).substr(1), "name: Row", std::string("name: ") + name);
      row += std::string("  - {name: Kind, Text: {raycastTarget: false, text: ") + name + "}}\n";
      return "\n            - " + engine::ReplaceAll(row, "\n", "\n              ");
    };
    Open(R"(
- name: Week
  active: false
  Mini_CSignIn: {view: Panel, CanShowRedPoint: Red.SetActive(true), CanNotShowRedPoint: Red.SetActive(false)}
  children:
    - {name: Red, active: false}
    - name: Panel
      active: false
      Mini_VSignIn: {styles: [Days/Day, Days/LastDay], group: Days}
      children:
        - name: Days
          VerticalLayout: {}
          children:)" +
             day("Day") + day("LastDay") + "\n",
         kTables);
  }

  /// Logs in on so many days of this week, then starts the panel.
  void LogInOnDays(int days) {
    // LogIn() counts the first day and the loop the others: for 3 days the clock moves twice, from
    // Monday to Wednesday, with a levels query after each move. Week is activated last, so its
    // controller starts when the service already knows the whole run of days.
    LogIn();
    for (int i = 1; i < days; ++i) {
      now += 24 * 60 * 60;
      Ask<IUserData::Levels>([](IUserData& service, auto report) { return service.QueryLevels(0, report); });
    }
    At("Week").SetActive(true);
    engine.Step(5);
  }
  /// Each day as "name count state template".
  std::vector<std::string> Days() const {
    std::vector<std::string> days;
    for (const engine::SceneObject& row : At("Week/Panel/Days").children()) {
      // The Day and LastDay templates are children of the same group, so inactive children are
      // skipped to leave the drawn rows.
      if (!row.activeSelf()) continue;
      const auto text = [&](const char* name) { return row.Find(name)->Get<engine::ui::Text>()->text(); };
      days.push_back(fmt::format("{} {} {} {}", text("Tip"), text("Count"), text("State"), text("Kind")));
    }
    return days;
  }

  // Set before the constructor body runs, so the clock already has its Monday noon when Open()
  // loads the scene.
  std::int64_t now = 1'930'305'600;
};

TEST_F(SignIn, OnlyTodaysDayCanBeCollected) {
  LogInOnDays(3);
  SetOpen("Week/Panel", true);
  // Three logins make Wednesday the day to collect. Its row shows the first reward, 30, and leaves
  // out the 5 gold that come second.
  EXPECT_THAT(Days(),
              ElementsAre("Mon 10 unfinished Day", "Tue 20 unfinished Day", "Wed 30 ready Day", "Thu 40 unfinished Day",
                          "Fri 50 unfinished Day", "Sat 1 unfinished Day", "Sun 7 unfinished LastDay"))
      << "a piece of gear counts one, whatever its stage";
}

TEST_F(SignIn, CollectingMarksTodayWithoutTheOverlay) {
  LogInOnDays(3);
  SetOpen("Week/Panel", true);
  const int gold = LoginManager::instance()->gold();
  finger.Tap(*RowOf("Week/Panel/Days", "Mon").Find("Collect"));
  EXPECT_FALSE(IsLoading());
  engine.Step(3);
  EXPECT_THAT(Days(), ElementsAre("Mon 10 unfinished Day", "Tue 20 unfinished Day", "Wed 30 collected Day",
                                  "Thu 40 unfinished Day", "Fri 50 unfinished Day", "Sat 1 unfinished Day",
                                  "Sun 7 unfinished LastDay"))
      << "every row collects, and only today is marked";
  EXPECT_THAT(PopupCells(), ElementsAre("Item 30")) << "today's first reward alone";
  // Monday gives 10, Tuesday 20 and Wednesday's second reward 5, so 35 in all; Wednesday's 30 are
  // diamonds and do not count here.
  EXPECT_EQ(LoginManager::instance()->gold(), gold + 10 + 20 + 5)
      << "the gold of all three days, which no icon carries";
  SetOpen("Popup", false);

  const auto week =
      Ask<IUserData::SignIn>([](IUserData& service, auto report) { return service.QuerySignIn(0, report); });
  ASSERT_EQ(week.day, 3);
  for (std::size_t i = 0; i < week.actives.size(); ++i)
    EXPECT_EQ(week.actives[i].flag.Has(UserActive::Flag::Collected), i < 3) << "the service gave the days before";

  // The popup was closed above, so an empty one at the end shows that the refused tap opened
  // nothing.
  finger.Tap(*RowOf("Week/Panel/Days", "Wed").Find("Collect"));
  engine.Step(3);
  EXPECT_THAT(Days(), testing::Contains("Wed 30 collected Day")) << "a refused collect changes nothing";
  EXPECT_TRUE(PopupCells().empty());
}

TEST_F(SignIn, ItsRedPointIsOnWhileTodayWaits) {
  LogInOnDays(2);
  EXPECT_TRUE(At("Week/Red").activeSelf());
  SetOpen("Week/Panel", true);
  finger.Tap(*RowOf("Week/Panel/Days", "Tue").Find("Collect"));
  engine.Step(3);
  EXPECT_FALSE(At("Week/Red").activeSelf());
  SetOpen("Popup", false);
}

TEST_F(SignIn, TheLobbysNextListingBringsTheNewDaysLogin) {
  LogInOnDays(1);
  SetOpen("Week/Panel", false);
  // The clock passes midnight without another LogIn(): the lobby's own query has to bring the
  // second login, which makes Tuesday ready.
  now += 24 * 60 * 60;
  LoginManager::instance()->CollectAndQueryLevels();
  engine.Step(8);
  SetOpen("Week/Panel", true);
  EXPECT_THAT(Days(), testing::Contains("Tue 20 ready Day")) << "past midnight in one sitting";
}

TEST_F(SignIn, DrawsNothingBeforeTheAnswer) {
  // There is no LogIn() here, so the controller and its panel are both active with no answer to
  // draw from.
  At("Week").SetActive(true);
  SetOpen("Week/Panel", true);
  EXPECT_TRUE(Days().empty());
}

}  // namespace
}  // namespace Kestrova
