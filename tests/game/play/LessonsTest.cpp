#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

/// The card page's lessons, as a new player meets them.
struct Lessons : testing::Test, test::Game {
  /// A card of the loadout or the collection that shows its red point.
  engine::SceneObject* ReadyCard() const {
    for (const char* card : {"P0", "P1", "P2", "Tiles/Content/Tile"})
      if (engine::SceneObject* red = Find(std::string(card) + "/Red")) return red->parent();
    return nullptr;
  }

  /// Opens the first card of the collection and swaps it in for the loadout's first.
  void SwapInTheNewcomer() {
    Open("Tiles/Content/Tile");
    const std::string newcomer = TextAt("CardDetail/Window/Header/Title");
    Open("Actions/Equip/Swap");
    Tap("P0/Swap");
    Await("the swap", [&] { return TextAt("P0/Face/Name") == newcomer; });
  }

  static bool HasFirstSave() { return engine::Get<engine::Preferences>().HasKey("MiniFirstSave"); }
};

TEST_F(Lessons, TheLevelUpLessonComesWithTheNextVisitAndEndsWithTheFirstLevelUp) {
  EnterLobby();
  CollectTodaysSignIn();
  Open("CardsTab");
  Open("P0");
  Open("CardDetail/Window/Close");
  DrawFromTheNest();

  // The lobby is entered again, with cards that can grow and a new card that waits outside the loadout. The swap
  // comes first; the next opening points at the red points.
  Relaunch();
  EnterLobby();
  Open("CardsTab");
  EXPECT_FALSE(Find("CardLesson")) << "the first lesson was given";
  EXPECT_TRUE(Find("SwapLesson"));
  Open("LevelsTab");
  Open("CardsTab");
  EXPECT_FALSE(Find("SwapLesson"));
  EXPECT_EQ(TextAt("UpLesson/Advice"),
            "A card grows with copies and gold. A red point shows one that can level up now.");
  engine::SceneObject* ready = ReadyCard();
  ASSERT_TRUE(ready) << "the draws gave some card copies enough to grow";
  finger().Tap(*ready);
  StepSeconds(0.5f);
  EXPECT_FALSE(Find("UpLesson"));
  EXPECT_FALSE(Find("GrowLesson"));
  EXPECT_EQ(TextAt("LevelLesson/Advice"), "Ready to grow! Tap Level up.");
  EXPECT_FALSE(HasFirstSave());

  Tap("Actions/LevelUp");
  Await("the level-up", [&] { return Find("Body/Result"); });
  EXPECT_FALSE(Find("LevelLesson"));
  EXPECT_TRUE(HasFirstSave()) << "the stage panel learns that the level-up lesson has run";
  Open("CardDetail/Window/Close");

  // Levelled once, no card waits for its first level-up: the next visit does not bring that lesson back.
  Relaunch();
  EnterLobby();
  Open("CardsTab");
  EXPECT_FALSE(Find("UpLesson"));
}

TEST_F(Lessons, ACardThatCameToAFullLoadoutBringsTheSwapLessonUntilItIsSwappedIn) {
  EnterLobby();
  DrawFromTheNest();
  Relaunch();
  EnterLobby();
  Open("CardsTab");
  EXPECT_EQ(TextAt("SwapLesson/Advice"), "A new card has come. Open it and tap Swap to bring it into the loadout!");
  SwapInTheNewcomer();
  EXPECT_FALSE(Find("SwapLesson"));

  Relaunch();
  EnterLobby();
  Open("CardsTab");
  EXPECT_FALSE(Find("SwapLesson")) << "the card that came is in the loadout";
}

// The player's data ends the cards' introduction at a level start; the lesson on levelling a card still follows.
TEST_F(Lessons, APlayerWhoPlaysBeforeOpeningTheCardsMeetsTheLevelUpLessonAtTheNextVisit) {
  EnterLobby();
  PlayALevelAndLeaveIt();
  Open("CardsTab");
  EXPECT_FALSE(Find("CardLesson"));
  EXPECT_EQ(TextAt("UpLesson/Advice"),
            "A card grows with copies and gold. A red point shows one that can level up now.");
  StepSeconds(31);
  EXPECT_FALSE(Find("IdlePrompt")) << "the prompt to play does not cover the lesson";
  Open("P0");
  EXPECT_THAT(TextAt("GrowLesson/Advice"), testing::StartsWith("Copies and gold raise its level."));
  EXPECT_FALSE(Find("LevelLesson")) << "no card has copies enough yet";

  // A card taken out of the loadout closes the card without its close button; the lesson on it is over all the same.
  Tap("Actions/Remove");
  StepSeconds(0.5f);
  Open("LevelsTab");
  Open("CardsTab");
  Open("P1");
  EXPECT_FALSE(Find("GrowLesson"));
}

TEST_F(Lessons, TheTalentPageGivesNoLessonOnLearningWhileTheTalentsAreClosed) {
  EnterLobby();
  Open("CardsTab");
  Open("TalentsTab");
  EXPECT_TRUE(Find("Learnt/Locked"));
  EXPECT_FALSE(Find("LearnLesson")) << "there is no Learn to tap";
}

TEST_F(Lessons, TheTalentsFirstOpeningPointsTheCardPageAtThemAndTheirPageTakesTheLessonOn) {
  EnterLobby();
  CollectTodaysSignIn();
  DrawFromTheNest();
  Relaunch();
  EnterLobby();
  // The card lessons that the draws armed are followed first: the newcomer is swapped in and a card levelled.
  Open("CardsTab");
  SwapInTheNewcomer();
  finger().Tap(*ReadyCard());
  StepSeconds(0.5f);
  Tap("Actions/LevelUp");
  Await("the level-up", [&] { return Find("Body/Result"); });
  Open("CardDetail/Window/Close");
  // A level started opens the talents.
  Open("LevelsTab");
  PlayALevelAndLeaveIt();

  Open("CardsTab");
  EXPECT_FALSE(Find("UpLesson"));
  EXPECT_EQ(TextAt("TalentLesson/Advice"), "Talents make her stronger in every level. Learn one on the Talents page!");
  Open("TalentsTab");
  EXPECT_EQ(TextAt("LearnLesson/Advice"), "Gold learns the next talent once its stage is open. Tap Learn!");
  Tap("Upcoming/Learn");
  Await("the talent", [&] { return Find("TalentDetail/Window/Close"); });
  EXPECT_FALSE(Find("LearnLesson"));
  StepSeconds(0.5f);
  Tap("TalentDetail/Window/Close");
  StepSeconds(1);

  // The lesson is given once: the next openings of either page have none.
  Open("CardsTab");
  EXPECT_FALSE(Find("TalentLesson"));
  Open("TalentsTab");
  EXPECT_FALSE(Find("LearnLesson"));
}

}  // namespace
}  // namespace Kestrova
