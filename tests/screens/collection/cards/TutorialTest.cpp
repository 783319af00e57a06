/*
 * Drives the card screen's tutorial and judges it by the notes its events leave. A test opens the
 * screen with the step table, calls methods on `cards` or feeds touches, then compares what
 * `test::Notes::Take()` hands back. `Take` also empties the list, so a bare call discards earlier
 * notes and each later check covers only what was raised since. Notes that do not appear in the
 * step table, such as "not first" or "idle", come from events wired outside it. Grants have to
 * precede `Open` for the screen to start with them.
 */
#include "engine/host/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "playerdata/IUserData.h"
#include "startup/lobby/LoginManager.h"
#include "tests/screens/collection/cards/CardScreen.h"

namespace Kestrova {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Flag = IUserData::Cards::Flag;

// The first key has no indent while its sibling `checkOpenCardManager` has eight spaces, so the
// text fits only at a place where the surrounding document already supplies eight columns. If the
// nesting there changes, these lines must be indented again. The two ChooseCardItem steps differ
// in `nextEventType`, which decides when each may fire.
constexpr char kSteps[] = R"(cardEvent:
          - {type: OpenCardManager, times: 1, event: Menu.Note(open 1)}
          - {type: OpenCardManager, times: 2, event: Menu.Note(open 2)}
          - {type: OpenCardManager, times: 3, event: Menu.Note(open 3)}
          - {type: OpenCardManager, times: 99, event: Menu.Note(open 99)}
          - {type: ChooseCardItem, targetName: Storm, nextEventType: EquitCardItem, event: Menu.Note(choose to equip)}
          - {type: ChooseCardItem, targetName: Fire, nextEventType: UpLevelCard, event: Menu.Note(choose to level)}
          - {type: UpLevelCard, targetName: Fire, event: Menu.Note(levelled Fire)}
          - {type: UpLevelCard, targetName: Frost, event: Menu.Note(levelled Frost)}
          - {type: EquitCardItem, targetName: Storm, event: Menu.Note(equipped Storm)}
          - {type: ChooseTalentButton, event: Menu.Note(talent)}
          - {type: ReplaceShowEvent, event: Menu.Note(replace step)}
          - {type: ReplaceFinish, event: Menu.Note(replace finished step)}
        checkOpenCardManager: true)";

class CardTutorial : public CardScreen {
 protected:
  void Open() {
    CardScreen::Open(kSteps);
    // The object starts inactive and is then listed in `checkOnEnableObj`, so it holds nothing
    // back until a test activates it.
    engine::SceneObject::Create("Busy", menu).SetActive(false);
    cards->checkOnEnableObj = {menu->Find("Busy")};
    // Drops whatever opening the screen raised, so a test's first `Take` sees only its own notes.
    test::Notes::Take();
  }

  /// A fresh answer's flags on a tutorial that is still on.
  void Answer(engine::Flags<Flag> flag) {
    // A tutorial that has stopped leaves this false, and `CheckCardAction` then raises nothing.
    // Setting it again lets one test apply several answers in turn on the same screen.
    cards->checkOpenCardManager = true;
    cards->ApplyCardFlags(flag);
  }

  // Began and Ended share id 1 and one position, so a pair of calls makes one tap. Each call steps
  // a frame so that the input is processed before the next one.
  void Touch(engine::Touch::Phase phase) {
    engine::Get<engine::Input>().FeedTouch({.id = 1, .phase = phase, .position = {10, 10}});
    game.Step();
  }
};

// The flags yield an opening number, which `CheckCardAction` holds against the target.
// `CardUpgrade` yields 2: with target 2 the step "open 2" fires, with target 1 the tutorial stops
// and says "equip teach off". `Unlock` alone yields 99, so target 2 ends in "level-up teach off".
// The target, not the flag, picks which of the two stop notes is heard.
TEST_F(CardTutorial, TheAnswerFlagsChooseTheOpeningNumber) {
  Open();
  const struct {
    engine::Flags<Flag> flag;
    int targetTimes;
    std::string raised;
  } cases[] = {
      {Flag::Unlock, 99, "open 99"},                     // The equip tutorial is done.
      {Flag::UnlockFirst, 1, "open 1"},                  // The first opening teaches equipping.
      {Flag::CardUpgrade, 2, "open 2"},                  // A pending level-up step.
      {Flag::CardUpgrade, 1, "equip teach off"},         // The scene expected another opening: the tutorial stops.
      {{Flag::Unlock, Flag::CardUpgrade}, 2, "open 2"},  // A pending level-up reopens the tutorial.
      {Flag::Unlock, 2, "level-up teach off"},
  };
  for (const auto& c : cases) {
    // The rows share one screen, so both fields are put back before each answer; an `Unlock` row,
    // for example, leaves `hasFinishEquitTeach` set.
    cards->hasFinishEquitTeach = false;
    cards->directActionTeach = false;
    Answer(c.flag);
    cards->SetOpentTargetTimes(c.targetTimes);
    // Applying flags can raise notes by itself, as `Unlock` does with "not first". They are
    // dropped here so the row's check hears the opening alone.
    test::Notes::Take();
    cards->CheckCardAction();
    EXPECT_THAT(test::Notes::Take(), ElementsAre(c.raised)) << c.flag.bits() << " expecting " << c.targetTimes;
    EXPECT_FALSE(cards->directActionTeach) << "an opening consumes it";
  }
  EXPECT_FALSE(cards->checkOpenCardManager);
  // The last row was a mismatch and so switched the check off. Another opening must now stay
  // silent, which holds only while a stopping row comes last.
  cards->CheckCardAction();
  EXPECT_THAT(test::Notes::Take(), IsEmpty()) << "off for good";
}

TEST_F(CardTutorial, FlagsArmTheFirstTimeEvents) {
  Open();
  Answer(Flag::Unlock);
  EXPECT_THAT(test::Notes::Take(), ElementsAre("not first"));
  EXPECT_TRUE(cards->hasFinishEquitTeach);
  EXPECT_FALSE(cards->hasAnyActiveTag);

  // There is no `Take` between this answer and the update call, so the expected list covers the
  // notes of both in the order they were raised.
  Answer({Flag::UnlockFirst, Flag::CardFirst, Flag::CardReplace});
  EXPECT_TRUE(cards->hasAnyActiveTag);
  EXPECT_FALSE(cards->hasFinishEquitTeach);
  cards->FirstActiveCardUpdateEvent();
  EXPECT_THAT(test::Notes::Take(), ElementsAre("first active", "first equip", "teach replace"));
  cards->FirstActiveCardUpdateEvent();
  EXPECT_THAT(test::Notes::Take(), IsEmpty()) << "each fires once";

  cards->SetDirectActionUpLevel(true);
  // The earlier calls have used up the first-time events, so the update is armed again by hand.
  // With the direct level-up set, only its own note may be heard.
  cards->firstActiveCardUpdate = true;
  cards->FirstActiveCardUpdateEvent();
  EXPECT_THAT(test::Notes::Take(), ElementsAre("teach level-up")) << "the level-up step goes first and alone";
}

// Target 1 and opening 3 differ, yet "open 3" fires twice and the tutorial is not stopped. The
// comparison that ends it for numbers taken from the flags does not apply to a number given
// through `SetOpenTimes`.
TEST_F(CardTutorial, AnOpeningNumberSetFromOutsideIsUsedAsIs) {
  Open();
  cards->SetOpentTargetTimes(1);
  cards->SetOpenTimes(3);
  cards->CheckCardAction();
  EXPECT_THAT(test::Notes::Take(), ElementsAre("open 3"));
  cards->SetGetChaTalentTeach(true);
  cards->CheckCardAction();
  EXPECT_THAT(test::Notes::Take(), ElementsAre("open 3")) << "the talent card tutorial";
}

// A choose step fires only if its next step is possible. With gold and no free position, Fire's
// level-up step fires and Storm's equip step stays silent; with a position freed and the gold
// gone, it is the other way round.
TEST_F(CardTutorial, ChooseStepsWaitForWhatMayFollow) {
  Grant(UserRewardType::Gold, 100);
  Grant(UserRewardType::Card, 1, "Storm");
  Open();
  cards->ChosseCardAction("Storm");
  cards->ChosseCardAction("Fire");
  EXPECT_THAT(test::Notes::Take(), ElementsAre("choose to level")) << "every usable position is filled";

  cards->ManagerDisEquiteCard(&Position(1), false);
  Settle();
  LoginManager::instance()->set_gold(0);
  // The gold was written straight to the login manager, so the cards' level-up state is worked out
  // again before the steps are retried. The `Take` after it drops what unequipping and this
  // refresh raised.
  cards->UpdateAllCardCanUpLevel();
  test::Notes::Take();
  cards->ChosseCardAction("Storm");
  cards->ChosseCardAction("Fire");
  EXPECT_THAT(test::Notes::Take(), ElementsAre("choose to equip"));
}

TEST_F(CardTutorial, OnlyTheNamedCardsLevelUpStepFiresAndMarksTheSave) {
  Open();
  auto& store = engine::Get<engine::Preferences>();
  cards->CheckUpLevelCardEvent("Wind");
  EXPECT_THAT(test::Notes::Take(), IsEmpty());
  EXPECT_FALSE(store.HasKey("MiniFirstSave"));
  cards->CheckUpLevelCardEvent("Fire");
  EXPECT_THAT(test::Notes::Take(), ElementsAre("levelled Fire"));
  EXPECT_TRUE(store.HasKey("MiniFirstSave"));
  // The default of -1 tells a stored 0 apart from a missing key.
  EXPECT_EQ(store.GetInt("MiniFirstSave", -1), 0);

  cards->CheckGetChaTalendCardEvent();
  EXPECT_THAT(test::Notes::Take(), ElementsAre("talent"));
  cards->SetCheckCardEvenType(false);
  cards->CheckGetChaTalendCardEvent();
  EXPECT_THAT(test::Notes::Take(), IsEmpty());
}

TEST_F(CardTutorial, TileStepsPickTheirEventByIndex) {
  Grant(UserRewardType::Card, 1, "Storm");
  Open();
  // The index, not the card, picks the event: Storm and Fire both give "teach 1", while
  // `ChooseCardToUpLevel` has an event of its own.
  cards->SetChooseCardTeachEventIndex(1);
  cards->ChooseCardSelfEventAction("Storm");
  cards->ChooseCardSelfEventAction("Fire");
  cards->ChooseCardToUpLevel("Wind");
  EXPECT_THAT(test::Notes::Take(), ElementsAre("teach 1", "teach 1", "teach level-up"));
}

// The prompt is due about 30 seconds after the last input: 29.9 seconds are silent and a few more
// frames raise it. Later, 20 seconds, a tap and another 20 stay silent because the tap restarted
// the wait; 10.1 more make 30.1 since that tap.
TEST_F(CardTutorial, TheIdlePromptFollowsTheLastInput) {
  Open();
  cards->SetWaitTimeToBattleActive(true);
  game.StepSeconds(29.9f);
  EXPECT_THAT(test::Notes::Take(), IsEmpty());
  game.Step(6);
  EXPECT_THAT(test::Notes::Take(), ElementsAre("idle in battle"));
  EXPECT_TRUE(cards->battleEventHasAction);

  Touch(engine::Touch::Phase::Began);
  Touch(engine::Touch::Phase::Ended);
  // Began and Ended together give one note, so the answer to the prompt is raised once per tap.
  EXPECT_THAT(test::Notes::Take(), ElementsAre("idle touched"));

  // A touch during the wait starts it again.
  game.StepSeconds(20);
  Touch(engine::Touch::Phase::Began);
  Touch(engine::Touch::Phase::Ended);
  game.StepSeconds(20);
  EXPECT_THAT(test::Notes::Take(), IsEmpty());
  // Changes which prompt is raised without restarting the running wait.
  cards->SetHasInBattleValue(false);
  game.StepSeconds(10.1f);
  EXPECT_THAT(test::Notes::Take(), ElementsAre("idle"));
}

// When the wait runs out under an active `Busy`, the prompt is dropped, not postponed. Closing the
// panel does not start a new wait, so 40 further seconds are silent; only the tap does, and 31
// seconds later the prompt comes.
TEST_F(CardTutorial, AnOpenPanelHoldsThePromptBackUntilTheNextInput) {
  Open();
  cards->SetWaitTimeToBattleActive(true);
  menu->Find("Busy")->SetActive(true);
  game.StepSeconds(31);
  EXPECT_THAT(test::Notes::Take(), IsEmpty());
  menu->Find("Busy")->SetActive(false);
  game.StepSeconds(40);
  EXPECT_THAT(test::Notes::Take(), IsEmpty()) << "stopped until something is touched";
  Touch(engine::Touch::Phase::Began);
  Touch(engine::Touch::Phase::Ended);
  game.StepSeconds(31);
  EXPECT_THAT(test::Notes::Take(), ElementsAre("idle in battle"));
}

TEST_F(CardTutorial, ReplaceStepsPointAtTheNamedCard) {
  Grant(UserRewardType::Card, 1, "Storm");
  Open();
  cards->SetTeachTargetName("Frost");
  TileOf("Storm")->ShowDetial(detail);
  test::Notes::Take();
  cards->ReplaceButton();
  const Texts shown = test::Notes::Take();
  // Counting tolerates other notes in between, while still proving that each of these two was
  // raised exactly once.
  EXPECT_EQ(std::ranges::count(shown, "replace step"), 1);
  EXPECT_EQ(std::ranges::count(shown, "replace teach"), 1) << "only on Frost's position";

  cards->RePlaceCard(&Position(1));
  game.Step(10);
  EXPECT_THAT(test::Notes::Take(), testing::IsSupersetOf({"replaced", "replace finished step"}));
}

TEST_F(CardTutorial, AnUnlockedPositionIsAnnouncedOutsideThenOnOpening) {
  Open();
  cards->SetCardPosUnLock();
  EXPECT_THAT(test::Notes::Take(), ElementsAre("unlocked outside"));
  // Switches the step events off, so the two openings can show that the inside announcement is
  // raised by the first one only.
  cards->SetCheckCardEvenType(false);
  cards->CheckCardAction();
  cards->CheckCardAction();
  EXPECT_THAT(test::Notes::Take(), ElementsAre("unlocked inside"));
}

}  // namespace
}  // namespace Kestrova
