/*
 * Checks the HUD's manager from outside: what it shows, what it submits to the services, what it
 * tells analytics and how it holds the clock. Tests call Set with a whole status, as the battle
 * would, or activate skills by slot and level, and then compare labels, cards and recorded lines.
 * The first status after a start is taken as the starting point, so tests that expect submissions
 * clear isRestart after it. Services answer through tasks and quitting takes time, so many checks
 * need steps before them.
 */
#include "framework/ui/progress/Progressbar.h"
#include "level/services/TimeScaleUtility.h"
#include "tests/level/hud/HudTest.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using engine::Time;
using test::Lines;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(TimeScale, IsTheProductOfTheFactorsHeld) {
  test::TestEngine engine;
  Time::set_scale(2);
  // The scale of 2 set by hand takes part: 2 * 0.5 = 1.
  const int half = TimeScaleUtility::Add(0.5f);
  EXPECT_EQ(Time::scale(), 1);
  const int stop = TimeScaleUtility::Add(0);
  EXPECT_EQ(Time::scale(), 0);

  // Taking out a factor of 0 cannot be undone by division, so the product is formed anew from the
  // factors still held. The 2 is gone by then, which leaves 0.5. Removing the same handle twice,
  // or -1, changes nothing.
  for (const int handle : {stop, stop, -1}) {
    TimeScaleUtility::Remove(handle);
    EXPECT_EQ(Time::scale(), 0.5f);
  }
  TimeScaleUtility::Remove(half);
  EXPECT_EQ(Time::scale(), 1);
}

class Hud : public test::HudTest {
 protected:
  // Fields that a test leaves out are 0, so a call such as Set({.stage = 2}) also passes no gold,
  // no exp and no kills.
  struct Status {
    int value, max, maxExp, exp, count, gold, stage;
  };

  void Set(const Status& s) { hud->Set(s.value, s.max, s.maxExp, s.exp, s.count, s.gold, s.stage); }
  float BarOf(std::string_view name) {
    // The bar needs a step to take over its new value.
    arena.Step();
    return At(name).Get<Nerq::UI::Progressbar>()->value();
  }
};

TEST_F(Hud, SubmitsEachRiseOfTheStageWithTheKillsShownBefore) {
  hud->dataFlag = ILevelData::Flag::HasBeenDamaged;
  Set({.stage = 2});
  // From here on a higher stage counts as progress and is submitted.
  hud->isRestart = false;
  hud->SetActiveSkill(1, 0, "Blades");
  hud->SetActiveSkill(0, 0, "Shot");
  hud->rage = 7;
  services->rankMask = 5;

  Set({.count = 12, .stage = 2});
  // The stage rises from 2 to 3 while the count drops to 0. The submission still says 12 kills,
  // the number last shown, and the repeated status adds none. The mask of 5 then lights the first
  // and the third rank.
  Set({.maxExp = 9, .exp = 4, .gold = 30, .stage = 3});
  Set({.maxExp = 9, .exp = 4, .gold = 30, .stage = 3});
  EXPECT_TRUE(IsShown("Rank0") && !IsShown("Rank1") && IsShown("Rank2"));

  // Falling back to 2 submits nothing but drops the flag, so the next rise reports 0. A flag set
  // just before a rise is reported, as the last line shows. Skills are listed by slot, not by the
  // order in which they were activated.
  hud->dataFlag = ILevelData::Flag::HasBeenDamaged;
  Set({.stage = 2});
  Set({.stage = 3});
  hud->dataFlag = ILevelData::Flag::HasBeenDamaged;
  Set({.stage = 4});
  EXPECT_THAT(services->submitted, ElementsAre("stage 3: flag 0, 12 kills, 30 gold, 7 rage, 4/9 exp, [Shot Blades]",
                                               "stage 3: flag 0, 12 kills, 0 gold, 7 rage, 0/0 exp, [Shot Blades]",
                                               "stage 4: flag 1, 12 kills, 0 gold, 7 rage, 0/0 exp, [Shot Blades]"));
}

TEST_F(Hud, ShowsAndReportsOnlyWhatChanged) {
  const struct {
    int value, max;
    // The bar stays between 0 and 1: 150 of 100 gives 1, -3 gives 0, and a maximum of 0 gives 0
    // instead of a division by zero.
    float bar;
  } cases[] = {{25, 100, 0.25f}, {25, 50, 0.5f}, {150, 100, 1}, {0, 0, 0}, {50, 100, 0.5f}, {-3, 100, 0}};
  for (const auto& c : cases) {
    Set({.value = c.value, .max = c.max, .maxExp = c.max, .exp = c.value});
    EXPECT_NEAR(BarOf("Progress"), c.bar, 1e-3) << c.value << " of " << c.max;
    EXPECT_NEAR(BarOf("Experience"), c.bar, 1e-3) << c.value << " of " << c.max;
  }

  Set({.count = 12, .gold = 5});
  Set({.count = 12, .gold = 5});
  TakeAnalytics();
  arena.StepSeconds(75.1f, 0.1f);
  // The count falls from 12 to 0, yet neither the label nor analytics react to it.
  Set({.gold = 5});
  EXPECT_EQ(TextOf("Kills"), "12");
  EXPECT_EQ(TextOf("Gold"), "5");
  // 75 s are 1 minute and 15 seconds, written without leading zeros.
  EXPECT_EQ(TextOf("Time"), "1 : 15");
  EXPECT_THAT(TakeAnalytics(), IsEmpty());

  Set({1, 2, 3, 4, 5, 6, 7});
  hud->Restart();
  hud->Pause();
  EXPECT_EQ(TextOf("Time"), "0 : 0");
  EXPECT_THAT(TakeAnalytics(), ElementsAre("Set 1 2 3 4 5 6 7", "Restart", "Pause"));
}

TEST_F(Hud, SwitchesAPanelOnceAndCountsDownItsValue) {
  Set({.value = 3});
  TakeAnalytics();
  EXPECT_TRUE(hud->EnableStage("play0"));
  EXPECT_FALSE(hud->EnableStage("play0"));
  EXPECT_FALSE(hud->EnableStage("nowhere"));
  // Analytics hear of each call, even of the two that are refused; the panel's own events below
  // tell of the real switch only.
  EXPECT_THAT(TakeAnalytics(), SizeIs(3));
  // The label shows what is left of the maximum: 10 - 3 = 7. At 11 it stops at 0 instead of going
  // negative.
  EXPECT_EQ(TextOf("Remaining"), "7");
  Set({.value = 11});
  EXPECT_EQ(TextOf("Remaining"), "0");

  EXPECT_TRUE(hud->DisableStage("play0"));
  EXPECT_FALSE(hud->DisableStage("play0"));
  EXPECT_THAT(TakeEvents(), ElementsAre("play0 on", "play0 off"));
  EXPECT_THROW(test::Spawn("LevelManager: {_stages: [{name: a}, {name: a}]}"), engine::Error);
}

TEST_F(Hud, QuitsInRealTimeWithOrWithoutAService) {
  for (const bool hasService : {true, false}) {
    if (!hasService) ILevelData::instance() = nullptr;
    // With game time stopped, the wait before the quit event can end only if it runs in real time.
    // It lies between 0.45 and 0.6 s, and afterwards the scale is back at 1.
    hud->TimeScale(0);
    hud->Quit();
    arena.StepSeconds(0.45f);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    arena.StepSeconds(0.15f);
    EXPECT_THAT(TakeEvents(), ElementsAre("quit"));
    EXPECT_THAT(TakeAnalytics(), ElementsAre("Quit"));
    EXPECT_EQ(Time::scale(), 1);
  }
  // The second round has no service and still quits, so the one submission is from the first.
  EXPECT_THAT(services->submitted, SizeIs(1));
}

TEST_F(Hud, KeepsTheResultThatAnEndShowsUntilTheRunStartsOverAndLeavingThenAddsNothing) {
  Set({.stage = 1});
  hud->isRestart = false;
  Set({.count = 12, .gold = 30, .stage = 1});
  // The result is on show from here. The same status again sends nothing, but gold that rises from
  // 30 to 45 sends the result once more, and quitting then has nothing to add.
  hud->SubmitResult();
  arena.Step();
  Set({.count = 12, .gold = 30, .stage = 1});
  Set({.count = 12, .gold = 45, .stage = 1});
  arena.Step();
  hud->Quit();
  arena.StepSeconds(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("quit"));
  EXPECT_THAT(services->submitted,
              ElementsAre("level at 1: flag 0, 12 kills, 30 gold", "level at 1: flag 0, 12 kills, 45 gold"));

  services->submitted.clear();
  // The values are those already sent, so this sends nothing. Restart then ends the result, and
  // gold that changes in the new run must wait for an end of its own.
  hud->SubmitResult();
  hud->Restart();
  Set({.gold = 45, .stage = 0});
  hud->isRestart = false;
  Set({.gold = 60, .stage = 0});
  arena.Step();
  EXPECT_THAT(services->submitted, IsEmpty()) << "the run that starts over has no end yet";
  hud->Quit();
  arena.StepSeconds(1);
  EXPECT_THAT(services->submitted, ElementsAre("level at 0: flag 0, 0 kills, 60 gold"));
}

TEST_F(Hud, GoesOnAfterAFailedSubmissionAndKeepsAReplacedServiceAlive) {
  hud->isRestart = false;
  services->isFailing = true;
  Set({.stage = 1});
  EXPECT_THAT(test::TakeErrors("the service is down"), SizeIs(1));

  hud->Quit();
  // The temporary from the exchange dies at the end of this statement. With the two instances
  // cleared below, the only owner left is the task started by Quit, which still writes to the
  // service a frame later.
  const std::weak_ptr service = std::exchange(services, nullptr);
  ILevelData::instance() = nullptr;
  IRewardData::instance() = nullptr;
  EXPECT_FALSE(service.expired());
  arena.StepSeconds(1);
  EXPECT_THAT(TakeEvents(), ElementsAre("quit"));
}

TEST_F(Hud, LetsTheClockGoWhenItIsDestroyed) {
  // The HUD holds the clock in two ways, by its own scale and by the open selection. Both must be
  // released when the new scene destroys it, or the lobby would run slowly or stand still.
  hud->TimeScale(0.5f);
  hud->SelectSkillBegin(kNoPanel, 0);
  test::EnterScene("[{name: Lobby}]");
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_FALSE(LevelManager::instance());
}

TEST_F(Hud, ReplacesASkillInItsSlotAndKeepsTheKeysThatBothHave) {
  hud->SetActiveSkill(1, 0, "Blades");
  hud->SetActiveSkill(0, 0, "Shot");
  // Neither a repeated skill nor an unknown one changes the slot or reaches analytics.
  hud->SetActiveSkill(0, 0, "Shot");
  hud->SetActiveSkill(0, 0, "Unknown");
  hud->SetActiveSkill(0, 0, "Shot2");
  EXPECT_THAT(CardsIn("Slots"), ElementsAre("Shot II", "Blades"));
  EXPECT_THAT(TakeAnalytics(), ElementsAre("Skill Blades", "Skill Shot I", "Skill Shot II"));
  // Shot and Shot2 share Fire, which must stay at 1 through the exchange. Ice leaves with Shot,
  // and Wind comes with Shot2.
  EXPECT_EQ(hud->GetSkillActiveKeyCount("Fire"), 1);
  EXPECT_EQ(hud->GetSkillActiveKeyCount("Ice"), 0);
  EXPECT_EQ(hud->GetSkillActiveKeyCount("Wind"), 1);
}

TEST_F(Hud, LowersKeysOnlyWithTheLastLevelOfASlot) {
  hud->SetActiveSkill(0, 0, "Shot");
  hud->SetActiveSkill(0, 1, "Shot2");
  EXPECT_THAT(CardsIn("Slots"), ElementsAre("Shot I", "Shot II"));

  // Level 0 still holds the slot, so the call returns false and level 1 still counts as active.
  // Unsetting level 0 then returns true and takes away Ice, the key of Shot, while Wind stays at
  // 1.
  EXPECT_FALSE(hud->UnsetActiveSkill(0, 1, "Shot2"));
  EXPECT_TRUE(hud->HasActiveSkill(0, 1));
  EXPECT_TRUE(hud->UnsetActiveSkill(0, 0, "Shot"));
  EXPECT_EQ(hud->GetSkillActiveKeyCount("Wind"), 1);
  EXPECT_EQ(hud->GetSkillActiveKeyCount("Ice"), 0);
  EXPECT_THAT(hud->GetActiveSkill(0, 0), IsEmpty());

  EXPECT_FALSE(hud->UnsetActiveSkill(0, 0, "Shot"));
  EXPECT_THAT(test::TakeErrors(), ElementsAre("Skill Shot has not been active in the level 0 of 0"));
  arena.Step();
  EXPECT_THAT(CardsIn("Slots"), IsEmpty());
}

TEST_F(Hud, AnnouncesARankEachTimeThatItIsReached) {
  hud->SetActiveSkill(0, 0, "Shot");
  for (int round = 0; round < 2; ++round) {
    // Shot gives Fire a count of 1 and Spread makes it 2, the first rank. The key's panel stays
    // hidden until the announcement is tapped.
    hud->SetActiveSkill(1, 0, "Spread");
    arena.Step(5);
    EXPECT_FALSE(IsShown("Keys"));
    Tap("Rank up");
    arena.Step(3);
    EXPECT_THAT(CardsIn("Keys"), ElementsAre("Fire"));
    EXPECT_THAT(CardsIn("Notices"), IsEmpty());

    // Fire falls back to 1, below its rank, so the panel closes and its template is the one child
    // left. The second round shows that the rank is announced again.
    hud->UnsetActiveSkill(1, 0, "Spread");
    arena.Step();
    EXPECT_FALSE(IsShown("Keys"));
    EXPECT_EQ(At("Keys").childCount(), 1);
  }
}

TEST_F(Hud, RemovesTheDisplayOfAKeyThatNoSkillHasAnyMore) {
  // Rare has its first rank at 1, so a single skill keeps it on show.
  test::Spawn(R"(SkillManager: {_keys: [{name: Rare, ranks: [1, 2]}],
                                _skills: [{name: A, keys: [Rare]}, {name: B, keys: [Rare]}]})");
  hud->SetActiveSkill(0, 0, "A");
  hud->SetActiveSkill(1, 0, "B");
  Tap("Rank up");
  hud->UnsetActiveSkill(1, 0, "B");
  arena.Step();
  // The template and one display: with B gone the count is 1, which still holds the first rank.
  // Without A it is 0, and the display goes.
  EXPECT_EQ(At("Keys").childCount(), 2);
  hud->UnsetActiveSkill(0, 0, "A");
  arena.Step();
  EXPECT_EQ(At("Keys").childCount(), 1);
}

}  // namespace
}  // namespace Kestrova
