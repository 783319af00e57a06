/*
 * Drives the combo counter and its colour events with kill counts given as text. A table of times
 * and kill counts moves the counter's stage on: reaching the kills first raises the level, running
 * out of time lowers it. The colour component compares the count with its own thresholds and
 * raises one event for each step. Both sit on one object and write to the same notes, so the
 * colour tests filter the notes by their own numbers.
 */
#include "battle-extensions/hud/Mini_UCombo.h"
#include "engine/core/Time.h"
#include "tests/battle-extensions/rewards/RewardHud.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Combo : RewardHud {
  Combo() {
    // The level events note 0, 1 and 2 and the colour events 5, 10 and 20; the two sets must not
    // overlap, or the filters below could not tell them apart.
    root = &test::EnterScene(R"(
- name: Combo
  Notes: {}
  Mini_UCombo:
    __isDownStage: true
    __sorceData: [{time: 5, killCount: 10}, {time: 10, killCount: 20}, {time: 15, killCount: 30}]
    __go_level: [this.Note(0), this.Note(1), this.Note(2)]
  MiniUIComboColor:
    colorData: [{targetCount: 5, event: this.Note(5)}, {targetCount: 10, event: this.Note(10)},
                {targetCount: 20, event: this.Note(20)}]
)");
    combo = root->Get<Mini_UCombo>();
    color = root->Get<MiniUIComboColor>();
  }

  engine::SceneObject* root = nullptr;
  engine::Handle<Mini_UCombo> combo;
  engine::Handle<MiniUIComboColor> color;
};

TEST_F(Combo, KillsRaiseTheLevelAndAStagePassedByTimeWithoutThemLowersIt) {
  StepSeconds(3);
  // At 3 s the first row (5 s, 10 kills) is still open, and 12 kills meet it. The second row wants
  // 20 kills by 10 s, which 12 do not reach, so time passes it and the level falls back.
  combo->set_KillCount("12");
  EXPECT_EQ(combo->stage(), 1);
  EXPECT_EQ(combo->level(), 1);
  combo->set_KillCount("a dozen");
  EXPECT_EQ(combo->stage(), 1) << "a count that is no number changes nothing";

  ASSERT_TRUE(StepUntil([&] { return combo->stage() == 2; }, 500));
  EXPECT_EQ(combo->level(), 0);
  EXPECT_NEAR(engine::Time::now(), 10, 0.03) << "in the first frame past the stage's time";

  combo->set_KillCount("1000");
  for (int i = 0; i < 5; ++i) combo->set_KillCount("1000");
  EXPECT_EQ(combo->stage(), 2) << "the stage stays within the table";
  EXPECT_EQ(combo->level(), 2) << "the level stays within the events";
  // Clears the notes of earlier levels, so the "2" found below comes from the step after it.
  test::Notes::Take();
  Step();
  EXPECT_THAT(test::Notes::Take(), testing::Contains("2"));

  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(combo->stage(), 0) << "enabling starts over";
  EXPECT_EQ(combo->level(), 0);
}

TEST_F(Combo, PastTheLastMarkTheLevelDropsOnceAndHolds) {
  // Each call meets one row, 10 and then 20 kills, which leaves the last row open: 30 kills by 15
  // s.
  combo->set_KillCount("10");
  combo->set_KillCount("20");
  ASSERT_EQ(combo->level(), 2);
  ASSERT_EQ(combo->stage(), 2);
  ASSERT_TRUE(StepUntil([&] { return engine::Time::now() > 15.1f; }, 1000));
  EXPECT_EQ(combo->level(), 1) << "falling behind the last mark drops one";
  StepSeconds(5);
  EXPECT_EQ(combo->level(), 1) << "and no more while no further mark is passed";
  combo->set_KillCount("30");
  EXPECT_EQ(combo->level(), 2) << "reaching the last mark's kills still climbs";
}

TEST_F(Combo, EachColourThresholdIsRaisedOnceAndOneStepACall) {
  test::Notes::Take();
  // Feeds one count and returns the colour notes made since the last reading, including those
  // raised between two calls.
  const auto raised = [&](const std::string& count) {
    color->SetComboColor(count);
    Notes notes;
    for (const std::string& note : test::Notes::Take()) {
      if (note == "5" || note == "10" || note == "20") notes.push_back(note);
    }
    return notes;
  };
  EXPECT_THAT(raised("25"), ElementsAre("5")) << "one step a call";
  EXPECT_THAT(raised("25"), ElementsAre("10"));
  EXPECT_THAT(raised("26"), ElementsAre("20"));
  EXPECT_THAT(raised("40"), IsEmpty());

  color->object().SetActive(false);
  color->object().SetActive(true);
  // The text is no number and raises nothing itself; the note comes from switching the object off
  // and on just before.
  EXPECT_THAT(raised("x"), ElementsAre("20")) << "enabling past the last threshold raises it again";

  EXPECT_THAT(raised("7"), ElementsAre("5")) << "a count that starts over goes back to its band";
  EXPECT_THAT(raised("11"), ElementsAre("10"));
  // Falling below the first threshold also resets the band, which is why 5 is raised again by the
  // next call.
  EXPECT_THAT(raised("2"), IsEmpty()) << "below the first band nothing is raised";
  EXPECT_THAT(raised("5"), ElementsAre("5"));
}

TEST_F(Combo, EnablingTheColourRaisesTheBandOfItsCount) {
  // The fields are set directly, so no event is raised for 12 beforehand. It lies between 10 and
  // 20, and enabling has to raise the event for 10.
  color->count = 12;
  color->currentIndex = 1;
  test::Notes::Take();
  color->object().SetActive(false);
  color->object().SetActive(true);
  Notes colours;
  for (const std::string& note : test::Notes::Take()) {
    if (note == "5" || note == "10" || note == "20") colours.push_back(note);
  }
  EXPECT_THAT(colours, ElementsAre("10"));
}

}  // namespace
}  // namespace Kestrova
