/*
 * Walks the lobby's pages and side panels by tapping them, and compares what they show with what
 * was collected, bought or changed. A typical test reads the purse or a label, acts, closes the
 * reward popup, and only then reads again, because the purse shown in the lobby changes after the
 * popup closes. Relaunches separate what is saved from what is merely on screen. Helpers turn a
 * page into plain values: one lists the loadout by position, another finds a task or trophy row by
 * its name. The order of steps inside a test matters, since each builds on what the earlier ones
 * collected.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/game/Game.h"
#include "tests/support/game/MenuNotes.h"

namespace Kestrova {
namespace {

/// The menus of the lobby, used with a finger on the shipped content.
struct Menus : testing::Test, test::Game {
  /// The names of the cards that the card page shows in the loadout, by position; "-" for an empty one.
  std::vector<std::string> Deck() const {
    // The list has three entries whatever is equipped, and a gap keeps its place: with the middle
    // card out it is "Quill Fan", "-", "Egg Bomb". Comparing whole lists therefore checks
    // positions as well as names.
    std::vector<std::string> deck;
    for (int position = 0; position < 3; ++position) {
      const std::string name = fmt::format("P{}/Face/Name", position);
      deck.push_back(Find(name) ? TextAt(name) : "-");
    }
    return deck;
  }
};

TEST_F(Menus, TheCardPageTakesACardOutOfTheLoadoutAndPutsItBackDeckByDeck) {
  EnterLobby();
  Open("CardsTab");
  ASSERT_EQ(Deck(), (std::vector<std::string>{"Quill Fan", "Wing Blades", "Egg Bomb"})) << "the shipped defaults";
  EXPECT_FALSE(Find("Play")) << "the levels give way to the page";
  EXPECT_TRUE(Find("P3/Lock")) << "positions past the capacity are locked";
  EXPECT_EQ(TextAt("P0/Face/Name"), "Quill Fan");
  EXPECT_TRUE(Find("NoSpareCards")) << "every card is in the loadout";

  EXPECT_TRUE(Find("P1/New"));
  Open("P1");
  EXPECT_FALSE(Find("P1/New")) << "an opened card has been seen";
  EXPECT_EQ(TextAt("CardDetail/Window/Header/Title"), "Wing Blades");
  EXPECT_EQ(TextAt("Skill/Detail"), "Two blades circle you.");
  // A card in the loadout offers Remove and no Equip; the same card opened from the collection
  // below offers Equip.
  EXPECT_FALSE(Find("Equip"));
  TapAndSettle("Remove");
  EXPECT_FALSE(Find("CardDetail"));
  EXPECT_EQ(Deck(), (std::vector<std::string>{"Quill Fan", "-", "Egg Bomb"}));
  EXPECT_FALSE(Find("NoSpareCards"));

  // Every card was in the loadout a moment ago, so the one just removed is the only card in the
  // collection and the first tile has to be it.
  Open("Tiles/Content/Tile");
  EXPECT_EQ(TextAt("CardDetail/Window/Header/Title"), "Wing Blades");
  EXPECT_TRUE(Find("Hints/Copies")) << "one copy is not enough for the next level";
  TapAndSettle("Equip");
  EXPECT_EQ(Deck(), (std::vector<std::string>{"Quill Fan", "Wing Blades", "Egg Bomb"}));
  EXPECT_TRUE(Find("NoSpareCards"));

  // Each deck keeps a loadout of its own.
  TapAndSettle("Deck2");
  EXPECT_TRUE(Find("Deck2/On"));
  // The second deck starts with the same three cards. Taking out a different card here than in the
  // first deck makes a mix-up of the two visible, both now and after the relaunch.
  Open("P2");
  TapAndSettle("Remove");
  EXPECT_EQ(Deck(), (std::vector<std::string>{"Quill Fan", "Wing Blades", "-"}));
  TapAndSettle("Deck1");
  EXPECT_EQ(Deck(), (std::vector<std::string>{"Quill Fan", "Wing Blades", "Egg Bomb"}));

  // The loadouts are kept.
  Relaunch();
  EnterLobby();
  Open("CardsTab");
  EXPECT_EQ(Deck(), (std::vector<std::string>{"Quill Fan", "Wing Blades", "Egg Bomb"}));
  TapAndSettle("Deck2");
  EXPECT_EQ(Deck(), (std::vector<std::string>{"Quill Fan", "Wing Blades", "-"}));
  TapAndSettle("Deck1");

  Open("LevelsTab");
  EXPECT_TRUE(ShowsTheLevels());
}

TEST_F(Menus, AFirstVisitToTheCardsTeachesHowACardGrowsAndAnIdlePagePointsAtTheLevels) {
  EnterLobby();
  Open("CardsTab");
  EXPECT_EQ(TextAt("CardLesson/Advice"), "Tap a card to see what it does and how it grows.");
  Open("P0");
  EXPECT_FALSE(Find("CardLesson"));
  EXPECT_THAT(TextAt("GrowLesson/Advice"), testing::StartsWith("Copies and gold raise its level."));
  Open("CardDetail/Window/Close");
  EXPECT_FALSE(Find("GrowLesson"));

  // Half a minute without a touch, and the page points at the levels; a touch puts the prompt away.
  StepSeconds(29);
  EXPECT_FALSE(Find("IdlePrompt"));
  StepSeconds(1.5f);
  EXPECT_EQ(TextAt("IdlePrompt/Advice"), "Your cards are ready. Take them into a level!");
  finger().Tap(*Find("Collection/Caption"));
  Step(2);
  EXPECT_FALSE(Find("IdlePrompt"));
  // A card open holds the prompt back.
  Open("P1");
  // Long enough for the prompt to have come on an idle page, as shown above, so its absence here
  // is down to the open card.
  StepSeconds(31);
  EXPECT_FALSE(Find("IdlePrompt"));
  Open("CardDetail/Window/Close");

  // The lesson is given once; the levels page has no prompt.
  Open("LevelsTab");
  StepSeconds(31);
  EXPECT_FALSE(Find("IdlePrompt"));
  Open("CardsTab");
  EXPECT_FALSE(Find("CardLesson"));
}

TEST_F(Menus, TheSidePanelsCollectATaskAndShowTheTrophies) {
  EnterLobby();
  Open("TasksButton");
  EXPECT_EQ(TextAt("DayList/Content/Row/Name"), "Log in today");
  TapAndSettle("DayList/Content/Row/Collect");
  EXPECT_TRUE(Find("DayList/Content/Row/Done"));

  // The points open the first box below the list, and only that one.
  EXPECT_EQ(TextAt("DayChests/Points/Label"), "20");
  EXPECT_EQ(TextAt("DayChests/Row/Chest/Needs/Label"), "20");
  EXPECT_TRUE(Find("DayChests/Row/Chest/Open/Ready"));
  // Read after the task is collected and before the box is opened, so that the difference of 100
  // belongs to the box alone.
  const int gold = purseGold();
  TapAndSettle("DayChests/Row/Chest/Open");
  EXPECT_TRUE(Find("DayChests/Row/Chest/Open/Opened"));
  EXPECT_THAT(CloseRewardPopup(), testing::Contains("Gold 100"));
  EXPECT_EQ(purseGold(), gold + 100) << "the coins have landed";
  // What was collected is kept: the task and the first box, and only that one.
  Tap("TasksPanel/Window/Close");
  Step(2);
  Relaunch();
  EnterLobby();
  Open("TasksButton");
  EXPECT_TRUE(Find("DayList/Content/Row/Done"));
  EXPECT_EQ(TextAt("DayChests/Points/Label"), "20");
  // FindAll is needed to reach past the first box, since the same path names every box in the row.
  const std::vector<engine::SceneObject*> chests = FindAll("DayChests/Row/Chest");
  ASSERT_GE(chests.size(), 2u);
  // The mark exists in a box whether or not it is opened, and Find on a scene object returns it
  // even when hidden. Its state is therefore read from activeInHierarchy; a null check would not
  // tell the two boxes apart.
  EXPECT_TRUE(chests[0]->Find("Open/Opened")->activeInHierarchy());
  EXPECT_FALSE(chests[1]->Find("Open/Opened")->activeInHierarchy());
  Open("ThisWeek");
  EXPECT_EQ(TextAt("WeekList/Content/Row/Name"), "Spend 80 energy");
  Tap("TasksPanel/Window/Close");
  Step(2);
  EXPECT_TRUE(ShowsTheLevels());

  Open("TrophiesButton");
  EXPECT_EQ(TextAt("TrophyList/Content/Row/Name"), "Pathfinder");
  EXPECT_EQ(TextAt("TrophyList/Content/Row/Reward/Label"), "50");
  Tap("TrophiesPanel/Window/Close");
  Step(2);

  EXPECT_TRUE(ShowsTheLevels());
}

TEST_F(Menus, TheSignInGivesTodaysGiftOnceThroughTheRewardPopup) {
  EnterLobby();
  const int gold = purseGold();
  Open("SignInButton");
  EXPECT_EQ(TextAt("Days/Content/Day/Name"), "Day 1");
  EXPECT_EQ(TextAt("Days/Content/Day/Reward/Label"), "200");
  EXPECT_TRUE(Find("Days/Content/Day/Collect"));
  EXPECT_TRUE(Find("Days/Content/LastDay")) << "the seventh day has a row of its own";
  TapAndSettle("Days/Content/Day/Collect");
  EXPECT_TRUE(Find("Days/Content/Day/Done"));
  EXPECT_FALSE(Find("Days/Content/Day/Collect"));

  // The gift flies to the purse as the popup closes, and only then does the lobby show it.
  EXPECT_EQ(purseGold(), gold) << "not before the popup closes";
  EXPECT_THAT(CloseRewardPopup(), testing::Contains("Gold 200"));
  EXPECT_EQ(purseGold(), gold + 200);
  Tap("SignInPanel/Window/Close");
  Step(2);
  EXPECT_TRUE(ShowsTheLevels());

  Relaunch();
  EnterLobby();
  Open("SignInButton");
  EXPECT_TRUE(Find("Days/Content/Day/Done")) << "the gift stays taken";
  EXPECT_FALSE(Find("Days/Content/Day/Collect"));
}

TEST_F(Menus, AWindowTakesATapOnItsButtonsWhileItIsStillPoppingUp) {
  EnterLobby();
  const int gold = purseGold();
  // A quick player taps each button as soon as it is drawn, before its window has grown to its size.
  Tap("SignInButton");
  Tap("SignInPanel/Window/Close");
  Step(2);
  EXPECT_FALSE(Find("SignInPanel")) << "closed while it popped up";

  Open("SignInButton");
  TapAndSettle("Days/Content/Day/Collect");
  // The OK is awaited and tapped directly instead of through CloseRewardPopup, so that the tap
  // falls as soon as the button can be found.
  const std::string ok = "Popups/Rewards/Window/Body/OK";
  Await("the reward popup", [&] { return Find(ok); });
  finger().Tap(*Find(ok));
  Step(2);
  EXPECT_FALSE(Find(ok)) << "closed by the tap that landed on its OK";
  StepSeconds(2);
  EXPECT_EQ(purseGold(), gold + 200) << "and its gift went to the purse";
}

/// The row of a task list whose name is this.
engine::SceneObject* TaskRow(test::Game& game, std::string_view list, std::string_view name) {
  // Names are compared whole, and the first match in the list's order wins. A row without a Name
  // child is passed over. The result is null when nothing matches, so callers must check it before
  // they look inside the row.
  for (engine::SceneObject* row : game.Cells(list)) {
    const engine::SceneObject* label = row->Find("Name");
    if (label && label->Get<engine::ui::Text>()->text() == name) return row;
  }
  return nullptr;
}

TEST_F(Menus, RedPointsShowWhereSomethingWaitsAndGoWithIt) {
  EnterLobby();
  StepSeconds(1);
  EXPECT_TRUE(Find("TasksButton/Red")) << "today's login waits to be collected";
  EXPECT_TRUE(Find("SignInButton/Red")) << "so does the first day's gift";
  EXPECT_FALSE(Find("PassButton/Red"));

  Open("TasksButton");
  EXPECT_TRUE(Find("Periods/Today/Red"));
  TapAndSettle("DayList/Content/Row/Collect");
  // The login task's 20 points make the first box ready, so the box is emptied too before the
  // day's red point is expected to be gone.
  TapAndSettle("DayChests/Row/Chest/Open");
  CloseRewardPopup();
  EXPECT_FALSE(Find("Periods/Today/Red"));
  Tap("TasksPanel/Window/Close");
  StepSeconds(0.5f);
  EXPECT_FALSE(Find("TasksButton/Red")) << "the day has nothing left to give yet";

  CollectTodaysSignIn();
  EXPECT_FALSE(Find("SignInButton/Red"));
}

TEST_F(Menus, ATasksButtonCollectsWhenItShowsAndTheTrackCollectsOnlyWhatIsThere) {
  EnterLobby();
  StepSeconds(1);
  // A quick travel is no travel come home: the task stays unfinished, with no button that cannot act.
  Open("TravelButton");
  TapAndSettle("Quick/Go");
  CloseRewardPopup();
  Tap("TravelPanel/Window/Close");
  StepSeconds(0.5f);
  Open("TasksButton");
  engine::SceneObject* home = TaskRow(*this, "DayList/Content", "Collect travel");
  ASSERT_TRUE(home);
  // The row holds its Collect button even while it is hidden, so the test asks whether it is
  // active and not whether it exists.
  EXPECT_FALSE(home->Find("Collect")->activeInHierarchy());
  Tap("TasksPanel/Window/Close");
  StepSeconds(0.5f);

  PassHours(1);
  Open("TravelButton");
  TapAndSettle("TravelPanel/Window/Body/Collect");
  CloseRewardPopup();
  Tap("TravelPanel/Window/Close");
  StepSeconds(0.5f);
  Open("TasksButton");
  // Looked up afresh, because the panel was closed and opened again since the row was last found
  // and the old pointer may no longer be the row on screen.
  home = TaskRow(*this, "DayList/Content", "Collect travel");
  ASSERT_TRUE(home->Find("Collect")->activeInHierarchy());
  finger().Tap(*home->Find("Collect"));
  Settle();
  // Reads the same row object after the tap, so this relies on the panel updating its rows in
  // place when a task is collected.
  EXPECT_TRUE(home->Find("Done")->activeInHierarchy()) << "the first tap collects";
  Tap("TasksPanel/Window/Close");
  StepSeconds(0.5f);

  // Nothing of the pass is reached yet: its Collect cannot act, and looks it.
  Open("PassButton");
  // The pass keeps its Collect in sight and disables it, where a task's row hides its own, so the
  // button's interactable state is what counts here.
  EXPECT_FALSE(Find("PassPage/Buttons/Collect")->Get<engine::ui::Button>()->interactable());
}

TEST_F(Menus, TheTrophiesCountWhatTheOtherScreensBroughtSinceTheyWereLastOpen) {
  EnterLobby();
  // Opens the panel anew for each reading and closes it again, so that the second reading shows
  // whether the panel catches up with purchases made while it was closed.
  const auto dressed = [&] {
    Open("TrophiesButton");
    const engine::SceneObject* row = TaskRow(*this, "TrophyList/Content", "Well dressed");
    const std::string shown = row ? row->Find("Progress/Label")->Get<engine::ui::Text>()->text() : "no row";
    Tap("TrophiesPanel/Window/Close");
    StepSeconds(0.5f);
    return shown;
  };
  // A missing row yields "no row", on which stoi throws and fails the test. The label must be a
  // bare number: stoi would read "3/10" as 3, but the last check wants exactly "4".
  const int worn = std::stoi(dressed());

  // The welcome offer's diamonds buy a bag of gold, and the gold today's piece of gear, of a kind she has not had.
  OpenShop();
  TapOnShelf("Welcome/Row/Offer/Buy");
  Pay();
  Await("the first gift", [&] { return Find("Popups/Rewards/Window/Body/Cells/Cell/Sunfire"); });
  CloseRewardPopup();
  // Today's shelf is expected to hold one of these two pieces. With neither there, the lookup
  // below would return null and its parent() call would fail.
  const std::string gear = Find("Today/Row/Ware/Items/Trail Pack") ? "Trail Pack" : "Braided Belt";
  // Both wares are found before the first purchase, so the shelf must keep its objects while gold
  // is bought. The gear is found by its item and followed up two parents, from the item to Items
  // to Ware, which is where its Buy button hangs.
  for (engine::SceneObject* ware :
       {Find("Today/Row/ForGold"), Find("Today/Row/Ware/Items/" + gear)->parent()->parent()}) {
    TapOnShelf(*ware->Find("Buy"));
    TapAndSettle("ConfirmPanel/Window/Body/Pay");
    // The confirm panel closing marks the purchase as done; the reward popup is dealt with after
    // that, before the next ware is tapped.
    Await("the purchase", [&] { return !Find("ConfirmPanel"); });
    CloseRewardPopup();
  }
  test::TakeMenuNotes();
  Open("LevelsTab");
  EXPECT_EQ(dressed(), std::to_string(worn + 1));
}

TEST_F(Menus, ACollectedRewardOfTheFundKeepsItsCountInSight) {
  // The guide's level won reaches the fund's first level.
  ClearStage("play1");
  ClearStage("play2");
  Tap("Quit");
  AwaitScene("Login");
  TakeRewards();
  Open("PassButton");
  Tap("FundTab");
  StepSeconds(0.5f);
  TapAndSettle("FundPage/Buttons/Collect");
  EXPECT_EQ(CloseRewardPopup(), std::vector<std::string>{"Diamond 30"});
  test::TakeMenuNotes();
  // Goes up from the tick to the item that holds it, so that the tick and the count compared below
  // belong to the same reward.
  engine::SceneObject& item = *Find("FundPage/Rows/Content/Row/Free/Item/Done")->parent();
  engine::SceneObject& count = *item.Find("Slot/Diamond/Count/Text");
  EXPECT_EQ(count.Get<engine::ui::Text>()->text(), "30");
  // Compares the two rectangles as they lie on the screen; an empty intersection means that the
  // tick covers no part of the number.
  EXPECT_TRUE(test::ScreenRectOf(*item.Find("Done")).Intersection(test::ScreenRectOf(count)).empty())
      << "the tick leaves the count to be read";
}

TEST_F(Menus, TheFundPaysEachLevelReachedAndShowsItReached) {
  // The third level is reached, and with it the fund's second row.
  EnterLevel(3);
  LeaveTheLevel();
  AwaitScene("Login");
  Open("PassButton");
  Tap("FundTab");
  StepSeconds(0.5f);
  EXPECT_EQ(TextAt("FundPage/Progress/Level/Label"), "Max");
  TapAndSettle("FundPage/Buttons/Collect");
  // The whole list is compared, so the two payments must arrive as one merged entry, 30 + 60 = 90;
  // separate entries for 30 and 60 would fail.
  EXPECT_EQ(CloseRewardPopup(), std::vector<std::string>{"Diamond 90"}) << "the two rows' 30 and 60";
  test::TakeMenuNotes();
  EXPECT_FALSE(Find("FundPage/Buttons/Collect")->Get<engine::ui::Button>()->interactable()) << "both are taken";
  for (engine::SceneObject* done : FindAll("FundPage/Rows/Content/Row/Free/Item/Done"))
    EXPECT_TRUE(done->activeInHierarchy());
  // Guards the loop above, which would pass without checking a thing if no row were found.
  EXPECT_EQ(FindAll("FundPage/Rows/Content/Row/Free/Item/Done").size(), 2u);
}

TEST_F(Menus, TheTasksCountWhatTheOtherScreensBroughtSinceTheyWereLastOpen) {
  EnterLobby();
  StepSeconds(1);
  Open("TasksButton");
  ASSERT_TRUE(TaskRow(*this, "DayList/Content", "Earn 200 gold"));
  EXPECT_FALSE(TaskRow(*this, "DayList/Content", "Earn 200 gold")->Find("Collect")->activeInHierarchy());
  Tap("TasksPanel/Window/Close");
  StepSeconds(0.5f);

  // The first day's gift is 200 gold.
  CollectTodaysSignIn();
  Open("TasksButton");
  engine::SceneObject* gold = TaskRow(*this, "DayList/Content", "Earn 200 gold");
  ASSERT_TRUE(gold);
  // The gift alone equals the goal, so this also holds the task to being collectable at 200 gold,
  // not just beyond it.
  EXPECT_TRUE(gold->Find("Collect")->activeInHierarchy());
  finger().Tap(*gold->Find("Collect"));
  Settle();
  EXPECT_TRUE(gold->Find("Done")->activeInHierarchy());
}

TEST_F(Menus, TasksSayWhatToDoAndTheWeeksPointsReachItsChests) {
  EnterLobby();
  Open("TasksButton");
  EXPECT_TRUE(TaskRow(*this, "DayList/Content", "Spend 10 energy"));
  EXPECT_TRUE(TaskRow(*this, "DayList/Content", "Earn 200 gold"));
  TapAndSettle("DayList/Content/Row/Collect");
  Open("ThisWeek");
  // One collected task adds its 20 points to both totals: the day's boxes and the week's.
  EXPECT_EQ(TextAt("WeekChests/Points/Label"), "20") << "the day's points count in the week at once";
  int points = 0;
  for (engine::SceneObject* row : Cells("WeekList/Content")) {
    // Reads the points from each row's reward label as shown, so a label that does not start with
    // a number makes stoi throw and fails the test.
    points += std::stoi(row->Find("Reward/Label")->Get<engine::ui::Text>()->text());
  }
  EXPECT_GE(points, 200) << "the week's own tasks open its first chest";
  EXPECT_GE(points + 7 * 100, 500) << "and with the days' points its last";
}

}  // namespace
}  // namespace Kestrova
