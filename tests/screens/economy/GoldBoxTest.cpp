/*
 * Checks a gold box that fills with time, using a clock that the tests move themselves. OpenBox
 * has the service start the filling, shifts the clock and then logs in, so that the widget meets a
 * box of a chosen age; Pass moves the clock on and runs one frame. The widget's count and the
 * service's payment are separate figures: the first grows by 5 a minute up to 100, the second by
 * one gold a minute. Effects wired in the content arrive as notes, whose order can be checked.
 */
#include "engine/core/Calendar.h"
#include "engine/core/Type.h"
#include "engine/ui/Text.h"
#include "screens/economy/travel/MiniUIGoldBoxManager.h"
#include "startup/lobby/LoginManager.h"
#include "tests/screens/economy/Menu.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;

/// Writes down the effects that content wires to it.
class EffectNotes final : public engine::Behaviour {
 public:
  // Gives the method a name that content can call, as in "Box.Note(low)".
  static void Describe(engine::Type<EffectNotes>& type) { type.Method("Note", &EffectNotes::Note); }
  void Note(std::string note) { notes.push_back(std::move(note)); }
  // Returns the notes and leaves the list empty, so each check sees just what came after the
  // previous one.
  std::vector<std::string> Take() { return std::exchange(notes, {}); }
  std::vector<std::string> notes;
};

class GoldBox : public Menu {
 protected:
  GoldBox() {
    engine.types().Add<EffectNotes>("EffectNotes");
    // The base constructor has already set a fixed clock, which this one replaces. It reads `now`
    // at each call, so a change to the field is seen at once.
    engine::Global<engine::Calendar>().set_clock([this] { return engine::DateTime::FromUnixSeconds(now); });
  }

  /// The box fills 100 gold at most, one unit a minute in the player's data; the widget counts 5 a unit.
  void OpenBox(int secondsSinceStart, const std::string& tables = "") {
    Open(R"(
- name: Box
  EffectNotes: {}
  MiniUIGoldBoxManager:
    goldCountText: Gold
    timeText: Time
    redPoint: Red
    obj: Chest
    everyGetGoldCount: 5
    moreThanCoutShowRed: 50
    getRewardEvent: Box.Note(emptied)
    getGoldEffect:
      - {present: 0.3, getRewardEvent: Box.Note(low)}
      - {present: 0.6, getRewardEvent: Box.Note(middle)}
      - {present: 1.0, getRewardEvent: Box.Note(high)}
  children:
    - {name: Gold, Text: {}}
    - {name: Time, Text: {}}
    - {name: Red}
    - {name: Chest, active: false}
)",
         tables);
    // The first reading of the box starts its filling.
    Ask<UserTip>([](IUserData& data, Callback<UserTip> done) { return data.QueryTip(0, std::move(done)); });
    // The shift has to fall between the first reading and the login. The service has then stored
    // the old time, and a negative value puts the start in the future.
    now += secondsSinceStart;
    LogIn();
    box = At("Box").Get<MiniUIGoldBoxManager>();
    notes = At("Box").Get<EffectNotes>();
  }

  /// Lets that many seconds pass, a frame at the end.
  void Pass(int seconds) {
    // The whole span passes in one jump: Pass(600) is a single frame that finds the clock ten
    // minutes later.
    now += seconds;
    engine.Step();
  }

  std::string Text(const char* path) const { return At(path).Get<engine::ui::Text>()->text(); }

  std::int64_t now = 1'930'305'600;
  MiniUIGoldBoxManager* box = nullptr;
  EffectNotes* notes = nullptr;
};

TEST_F(GoldBox, CountsItsOwnStepsAfterTheStoredTimeAndStopsFull) {
  // 630 seconds are 10 whole minutes, so 10 * 5 = 50 gold; the odd 30 seconds appear in the time
  // alone.
  OpenBox(10 * 60 + 30);
  EXPECT_TRUE(At("Box/Chest").activeSelf());
  EXPECT_EQ(Text("Box/Gold"), "50");
  EXPECT_EQ(Text("Box/Time"), "00:10:30");
  EXPECT_TRUE(At("Box/Red").activeSelf());

  Pass(59);
  EXPECT_EQ(Text("Box/Gold"), "50") << "a step is a minute after the reading";
  Pass(1);
  EXPECT_EQ(Text("Box/Gold"), "55");
  EXPECT_EQ(Text("Box/Time"), "00:11:30");
  // Nine more minutes take 55 to 55 + 9 * 5 = 100, the maximum.
  for (int minute = 0; minute < 9; ++minute) Pass(60);
  EXPECT_EQ(Text("Box/Gold"), "100");
  EXPECT_EQ(Text("Box/Time"), "Full");
  EXPECT_FALSE(box->checkStart);
  Pass(600);
  EXPECT_EQ(Text("Box/Gold"), "100");
}

TEST_F(GoldBox, ABoxThatFilledWhileAwayShowsExactlyItsMaximum) {
  // Three hours would give 180 * 5 = 900, which is cut to 100. Just the stage reached is noted,
  // not the ones passed on the way.
  OpenBox(3 * 3600);
  EXPECT_EQ(Text("Box/Gold"), "100");
  EXPECT_EQ(Text("Box/Time"), "Full");
  EXPECT_FALSE(box->checkStart);
  EXPECT_THAT(notes->Take(), ElementsAre("high"));
}

TEST_F(GoldBox, AStartInTheFutureCountsFromNow) {
  // The device clock was set back an hour after the box started filling.
  OpenBox(-3600);
  EXPECT_EQ(Text("Box/Gold"), "0");
  engine.Step();
  EXPECT_EQ(Text("Box/Gold"), "0");
  EXPECT_EQ(Text("Box/Time"), "00:00:00");
  Pass(60);
  EXPECT_EQ(Text("Box/Gold"), "5");
  EXPECT_EQ(Text("Box/Time"), "00:01:00");
  Pass(60);
  EXPECT_EQ(Text("Box/Gold"), "10");
  // Set back again while the box is open: it counts nothing until the clock has caught up, and is not full.
  Pass(-3600);
  // Gold already counted stays, while the time shown drops to zero because the start lies ahead
  // again.
  EXPECT_EQ(Text("Box/Gold"), "10");
  EXPECT_EQ(Text("Box/Time"), "00:00:00");
  EXPECT_TRUE(box->checkStart);
}

TEST_F(GoldBox, ABoxWithoutAUnitOfTimeDoesNotFill) {
  // A unit of zero seconds gives no rate to fill at, so the box stays empty yet does not count as
  // full.
  OpenBox(600, "_tip_v0: {max: 100, uintTime: 0}");
  EXPECT_EQ(Text("Box/Gold"), "0");
  for (int second = 0; second < 3; ++second) Pass(1);
  Pass(60);
  EXPECT_EQ(Text("Box/Gold"), "0");
  EXPECT_TRUE(box->checkStart);
}

TEST_F(GoldBox, FillStagesFireOnEntryAndEmptyingPaysWhatTheServiceGranted) {
  OpenBox(0);
  EXPECT_THAT(notes->Take(), ElementsAre("low"));
  EXPECT_FALSE(At("Box/Red").activeSelf());
  for (int minute = 0; minute < 6; ++minute) Pass(60);
  EXPECT_EQ(Text("Box/Gold"), "30");
  EXPECT_TRUE(notes->Take().empty()) << "up to 30 is still the first stage";
  // 35 of 100 is past the first stage's share of 0.3, which still included 30.
  Pass(60);
  EXPECT_THAT(notes->Take(), ElementsAre("middle"));

  const int before = LoginManager::instance()->gold();
  box->GetGold();
  // Called again before a frame has passed, while the first request is waiting. The gain of 7 for
  // seven minutes shows that the second call paid nothing, and that the 35 on display is not what
  // is paid.
  box->GetGold();
  engine.Step(3);
  EXPECT_EQ(LoginManager::instance()->gold(), before + 7) << "one gold a minute, as the service pays, and once";
  EXPECT_EQ(Text("Box/Gold"), "0");
  EXPECT_EQ(Text("Box/Time"), "00:00:00");
  EXPECT_FALSE(At("Box/Red").activeSelf());
  EXPECT_THAT(notes->Take(), ElementsAre("low", "emptied"));

  Pass(60);
  EXPECT_EQ(Text("Box/Gold"), "5") << "the filling starts again";
  box->GetGold();
  engine.Step(3);
  // Emptied by hand, with the gold read after the previous payment, so any change below would come
  // from the last call.
  box->currentGoldCount = 0;
  const int emptied = LoginManager::instance()->gold();
  box->GetGold();
  engine.Step(3);
  EXPECT_EQ(LoginManager::instance()->gold(), emptied) << "an empty box does nothing";
}

}  // namespace
}  // namespace Kestrova
