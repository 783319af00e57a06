/*
 * Drives the slot machine widget by its buttons and by handing it results directly, then compares
 * the lines its events wrote to the journal. Taking the events also empties the journal, so an
 * expectation covers only what happened since the previous take. The cases cover queued spins, the
 * effects of each kind of result, and requests that have nothing to act on.
 */
#include "engine/ui/Image.h"
#include "tests/battle-extensions/slots/SlotMachine.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Result = MiniUISlotsInstance::MiniUISlotsResultType;

using SlotsHud = test::SlotMachine;

int CountEnding(const test::Lines& lines, std::string_view end) {
  return static_cast<int>(std::ranges::count_if(lines, [&](const std::string& line) { return line.ends_with(end); }));
}

TEST_F(SlotsHud, TakesASpinOnlyOnceThePreviousOneHasPlayed) {
  Tap("Spin");
  arena.Step();
  EXPECT_THAT(TakeEvents(), Contains("taken"));
  Tap("Spin");
  Tap("Spin");
  arena.Step(3);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  // The first request has left the queue and the two later taps wait in it; three steps alone do
  // not release them.
  EXPECT_EQ(machine->levelUpCha.size(), 2u);

  Tap("Played");
  arena.Step();
  EXPECT_THAT(TakeEvents(), Contains("taken"));
  EXPECT_EQ(machine->levelUpCha.size(), 1u);
  // Two log lines stand for the two spins taken so far, while the third request still waits.
  EXPECT_THAT(test::TakeInfo("摇出来的技能"), ElementsAre(HasSubstr("Shot2"), HasSubstr("Shot2")));
}

TEST_F(SlotsHud, LightsGoldAlwaysLevelsOnlyWhenWonAndSevensOnlyAllThree) {
  const struct {
    Result result;
    bool isTrue;
    // Counts of events over the three reels, not of reels in a final state: three sevens dim all
    // reels and then light them, which gives 3 and 3.
    int lit, dim;
    std::string event;
    bool isFall, hasGold, isUpgrade;
    int gold = 4;
  } cases[] = {
      {Result::Sup, true, 3, 0, "three levels", false, false, true},
      {Result::OneLevelTwoGold, true, 3, 0, "one level", false, true, true},
      {Result::OneLevel, false, 0, 3, "", true, false, false},
      {Result::TwoLevelOneGold, false, 1, 2, "", true, true, false},
      {Result::TwoGold, false, 2, 1, "two gold", false, true, false},
      // Coins that bring no gold are no win: nothing is announced that the counter would not show.
      {Result::TwoGold, false, 2, 1, "", true, true, false, 0},
      {Result::ThreeGold, true, 3, 0, "three gold", false, true, false},
      {Result::ThreeSevent, false, 3, 3, "three sevens", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(c.result), c.isTrue));
    // The cases share one widget, so a flag raised by an earlier row would spoil the rows that
    // expect no gold. upSkillActive is not reset, which makes the third row check that a lost
    // result lowers what the second raised.
    machine->sytsemActiveGetGold = false;
    machine->SetSlotsInstanceData(c.result, c.isTrue, "Shot2", c.gold, nullptr);
    const test::Lines events = TakeEvents();
    EXPECT_EQ(CountEnding(events, "lit"), c.lit);
    EXPECT_EQ(CountEnding(events, "dim"), c.dim);
    if (!c.event.empty()) {
      EXPECT_THAT(events, Contains(c.event));
    } else {
      // Rules out only the gold announcements; the lit, dim and fall lines are checked by their
      // counts.
      EXPECT_THAT(events, Not(Contains(testing::EndsWith("gold"))));
    }
    EXPECT_EQ(std::ranges::count(events, "fall"), c.isFall ? 1 : 0);
    EXPECT_EQ(machine->sytsemActiveGetGold, c.hasGold);
    EXPECT_EQ(machine->upSkillActive, c.isUpgrade);
    EXPECT_EQ(machine->goldCount, c.gold);
  }
  // The table's last row is three sevens, so the first and third reels must hold the same sprite.
  // Another last row could break this comparison.
  const std::shared_ptr<engine::Sprite> seven = At("Machine/Reels/One").Get<ui::Image>()->sprite();
  EXPECT_TRUE(seven) << "each reel shows its symbol";
  EXPECT_EQ(seven, At("Machine/Reels/Three").Get<ui::Image>()->sprite());
}

TEST_F(SlotsHud, ShowsNothingForAResultWithoutArrangements) {
  // A default widget has no arrangements, so its list stands in for the scene's.
  machine->results = MiniUISlotsInstance().results;
  machine->SetSlotsInstanceData(Result::TwoGold, false, "", 0, nullptr);
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("MiniSlotsResult Length is 0  TwoGold")));
  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_FALSE(machine->sytsemActiveGetGold);
}

TEST_F(SlotsHud, AFlightOrAClaimWithNothingToGiveIsDropped) {
  Tap("Fly");
  Tap("Claim");
  EXPECT_FALSE(machine->startFlySkill) << "no won level is shown";
  EXPECT_FALSE(machine->getGold);
  EXPECT_THAT(TakeEvents(), Not(Contains("taken")));
}

TEST_F(SlotsHud, APartThatRemovesItselfGoesOnlyAfterItWasShown) {
  auto& shown = test::Spawn("{name: Shown, MiniUISlotsActive: {}}");
  auto& hidden = test::Spawn("{name: Hidden, active: false, MiniUISlotsActive: {}}");
  // Handles test false once their object is destroyed, whereas the plain references could not be
  // asked after the step.
  const engine::Handle<engine::SceneObject> shownHandle = &shown, hiddenHandle = &hidden;
  shown.SetActive(false);
  arena.Step();
  EXPECT_FALSE(shownHandle);
  EXPECT_TRUE(hiddenHandle);
}

}  // namespace
}  // namespace Kestrova
