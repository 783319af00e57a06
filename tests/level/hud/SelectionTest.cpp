/*
 * Plays the bridge against the HUD's skill selection: cards are offered, answered by taps and
 * collected as indices, while the tests watch the game clock. Offer makes a whole selection in one
 * go, Collect polls until the picks are handed over, and ExpectAllOver checks that the clock runs
 * again and the panels are cleared. An offer stops the clock, and a confirmed result keeps it
 * stopped after the picks are collected, until Close is tapped.
 */
#include "engine/ui/Button.h"
#include "tests/level/hud/HudTest.h"

namespace Kestrova {
namespace {

using engine::Time;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

using Cards = std::vector<LevelSkillData>;

// Four entries but three picks: the last field is the index that Collect returns, and Shot's -1
// keeps it out of the answer. The middle field names the skill that an upgrade grows from.
const Cards kThreeCards{{"Shot", "", -1}, {"Shot2", "Shot", 0}, {"Spread", "", 1}, {"Blades", "", 2}};

/// Plays the bridge's side of a selection.
class Selection : public test::HudTest {
 protected:
  void Offer(int panel, int layout, const Cards& cards) {
    hud->SelectSkillBegin(panel, 0);
    hud->SelectSkills(layout, cards);
    hud->SelectSkillEnd();
  }

  // Picks are handed out once, so the predicate stores what it reads and a second read must give
  // nothing. An empty list is an answer too, unlike no value, which means that the player has yet
  // to choose.
  std::vector<int> Collect() {
    std::optional<std::vector<int>> picks;
    EXPECT_TRUE(arena.StepUntil([&] { return (picks = hud->CollectSelectedSkillIndices()).has_value(); }, 100));
    EXPECT_FALSE(hud->CollectSelectedSkillIndices());
    return picks.value_or(std::vector<int>());
  }

  void ExpectAllOver() {
    arena.StepSeconds(1);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(hud->selectedSkillSelectionIndex(), -1);
    EXPECT_FALSE(IsShown("Offer") || IsShown("Choice") || IsShown("Start"));
    // The three containers hold 5 templates between them, so a card or notice left behind would
    // raise the sum.
    EXPECT_EQ(At("Offer").childCount() + At("Choice").childCount() + At("Notices").childCount(), 5) << "templates";
  }
};

TEST_F(Selection, HoldsTheClockFromTheOfferUntilTheResultIsClosed) {
  Offer(kConfirmedResult, kCards, kThreeCards);
  arena.StepSeconds(1);
  EXPECT_THAT(CardsIn("Offer"), ElementsAre("Shot II", "Spread", "Best"));
  EXPECT_FALSE(hud->CollectSelectedSkillIndices());

  Tap("Spread");
  EXPECT_THAT(Collect(), ElementsAre(1));
  arena.StepSeconds(1);
  EXPECT_EQ(Time::scale(), 0);
  Tap("Close");
  ExpectAllOver();
  EXPECT_THAT(TakeAnalytics(), ElementsAre("Begin", "4 cards", "End"));
}

TEST_F(Selection, TakesTheRecommendedCardOnlyOfAnOfferThatOpenedNoPanel) {
  Offer(kConfirmedResult, kCards, kThreeCards);
  arena.StepSeconds(1);
  hud->TakeRecommendedCard();
  arena.StepSeconds(1);
  EXPECT_FALSE(hud->CollectSelectedSkillIndices()) << "a panel waits for the player's own pick";
  Tap("Spread");
  EXPECT_THAT(Collect(), ElementsAre(1));
  Tap("Close");
  ExpectAllOver();

  Offer(kNoPanel, kCards, kThreeCards);
  arena.StepSeconds(1);
  hud->TakeRecommendedCard();
  EXPECT_THAT(Collect(), ElementsAre(2)) << "the best";
  ExpectAllOver();
  hud->TakeRecommendedCard();
  arena.StepSeconds(1);
  EXPECT_FALSE(hud->CollectSelectedSkillIndices()) << "with nothing on offer";
}

TEST_F(Selection, EndsHoweverLittleThereIsToPickOrClose) {
  // Without a layout the indexed cards are picked untapped, 0, 1 and 2 here. A skill that cannot
  // be shown, or an offer with nothing but -1, must end in an empty list and not in an endless
  // wait.
  const struct {
    int layout;
    Cards cards;
    std::vector<int> picks;
  } cases[] = {{kNoLayout, kThreeCards, {0, 1, 2}},
               {kUnseen, {{"Spread", "", 0}, {"Shot", "", -1}}, {0}},
               {kNoLayout, {}, {}},
               {kCards, {{"Shot", "", -1}, {"Unknown", "", 0}}, {}},
               {kCards, {{"Hidden", "", 0}}, {}},
               {kTree, {{"Shot", "", -1}}, {}}};
  for (const int panel : {kNoPanel, kConfirmedResult, kNoResult, kFleetingResult}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(fmt::format("panel {}, case {}", panel, &c - cases));
      Offer(panel, c.layout, c.cards);
      arena.StepSeconds(0.5f);  // The picks must outlast a slow bridge.
      EXPECT_EQ(Time::scale(), 0);
      EXPECT_THAT(Collect(), ElementsAreArray(c.picks));
      // An empty pick brings up no result card, so there is no Close to tap.
      if (panel == kConfirmedResult && !c.picks.empty()) Tap("Close");
      ExpectAllOver();
    }
  }
}

TEST_F(Selection, PutsAnUpgradeUnderItsOriginAndSkipsARepeatedName) {
  Offer(kNoPanel, kTree, {{"Shot", "", -1}, {"Shot2", "Shot", 0}, {"Shot2", "Shot", 1}});
  Tap("Shot I");
  EXPECT_THAT(CardsIn("Offer"), ElementsAre("Shot I", "Shot II"));
  // Two cards and one child more; a card for the repeated Shot2 would make it 4. The first entry
  // wins, hence the pick of 0 and not 1.
  EXPECT_EQ(At("Offer").childCount(), 3);
  Tap("Shot II");
  EXPECT_THAT(Collect(), ElementsAre(0));
  ExpectAllOver();
}

TEST_F(Selection, GuidesToASkillOnlyUntilItIsPickedOrTheLevelRestarts) {
  const auto isGuided = [&] {
    // Hides what an earlier call may have shown, so that the return value speaks for this
    // selection alone.
    At("Guide").SetActive(false);
    Offer(kNoPanel, kTree, {{"Spread", "", 0}, {"Blades", "", 1}});
    Tap("Spread");
    Collect();
    ExpectAllOver();
    return IsShown("Guide");
  };
  EXPECT_TRUE(isGuided());
  EXPECT_FALSE(isGuided());
  hud->Restart();
  hud->Set(0, 0, 0, 0, 0, 0, 0);
  EXPECT_TRUE(isGuided());
}

TEST_F(Selection, StartsOnceHoweverOftenItsButtonIsPressed) {
  Offer(kStartButton, kNoLayout, kThreeCards);
  arena.StepSeconds(1);
  EXPECT_EQ(Time::scale(), 0);
  EXPECT_FALSE(hud->CollectSelectedSkillIndices());
  finger.Tap(At("Start"));
  finger.Tap(At("Start"));
  // Collect's second read also proves that the second tap produced no second answer.
  EXPECT_THAT(Collect(), SizeIs(3));
  ExpectAllOver();
}

TEST_F(Selection, ShowsThePanelAgainForOneThatWasAnnouncedEarly) {
  Offer(kConfirmedResult, kNoLayout, {{"Spread", "", 0}});
  Collect();
  Offer(kConfirmedResult, kCards, kThreeCards);
  // Closes the first offer's result, which is still up when the second offer arrives. The second
  // panel can be used only after that.
  Tap("Close");
  Tap("Best");
  EXPECT_EQ(Time::scale(), 0);
  EXPECT_THAT(Collect(), ElementsAre(2));
  Tap("Close");
  ExpectAllOver();
}

TEST_F(Selection, AResultCardThatLingersCannotCloseTheNextOne) {
  Offer(kConfirmedResult, kNoLayout, {{"Spread", "", 0}});
  Collect();
  Offer(kConfirmedResult, kCards, kThreeCards);
  Tap("Close");
  ASSERT_TRUE(arena.StepUntil([&] { return Time::scale() == 0; }));
  auto* lingering = At("Choice").GetInChildren<ui::Button>();
  ASSERT_TRUE(lingering);
  // Submits the first result's button directly while the second offer holds the clock; a scale of
  // 1 would mean that it ended the wrong selection.
  lingering->OnSubmit();
  EXPECT_EQ(Time::scale(), 0);
}

TEST_F(Selection, AnAbortKeepsSubmissionsAndOtherFactorsAndLeavesNoPick) {
  hud->TimeScale(0.5f);
  Offer(kConfirmedResult, kCards, kThreeCards);
  hud->Quit();
  Tap("Spread");
  EXPECT_THAT(services->submitted, IsEmpty());

  hud->AbortSkillSelection();
  EXPECT_EQ(Time::scale(), 0.5f);
  // The quit that waited behind the selection runs within this second, after which the scale is 1
  // and no longer 0.5.
  ExpectAllOver();
  EXPECT_THAT(TakeEvents(), ElementsAre("quit"));

  // Spread's 1 was tapped but not collected before the abort, so a stale pick would show up here
  // in place of 0.
  Offer(kNoPanel, kNoLayout, {{"Blades", "", 0}});
  EXPECT_THAT(Collect(), ElementsAre(0));
}

TEST_F(Selection, AQuitAfterAKeptResultStillWaitsForAnOpenChoice) {
  Offer(kConfirmedResult, kCards, kThreeCards);
  hud->SubmitResult();
  hud->Quit();
  arena.StepSeconds(1);
  EXPECT_THAT(TakeEvents(), testing::Not(testing::Contains("quit")));
  EXPECT_THAT(services->submitted, IsEmpty());

  hud->AbortSkillSelection();
  ExpectAllOver();
  EXPECT_THAT(TakeEvents(), ElementsAre("quit"));
  EXPECT_THAT(services->submitted, ElementsAre("level at 0: flag 0, 0 kills, 0 gold"));
}

TEST_F(Selection, ReportsAnUnknownPanelOrLayoutAndDoesWithout) {
  Offer(9, 9, kThreeCards);
  // One error for the panel and one for the layout; the offer then goes on as if it had neither
  // and yields its three picks.
  EXPECT_THAT(test::TakeErrors("no skill selection"), SizeIs(2));
  EXPECT_THAT(Collect(), SizeIs(3));
  ExpectAllOver();
}

}  // namespace
}  // namespace Kestrova
