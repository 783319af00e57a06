#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "playerdata/UserDataMain.h"
#include "playerdata/rules/Rules.h"
#include "startup/lobby/LoginManager.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

/// The menus of the lobby, used with a finger on the shipped content.
struct Menus : testing::Test, test::Game {
  static LoginManager& lobby() { return *LoginManager::instance(); }

  /// Opens the sign-in, collects the day's gift, closes its popup and the panel.
  void CollectTodaysSignIn() {
    Open("SignInButton");
    TapAndSettle("Days/Content/Day/Collect");
    StepSeconds(0.5f);
    Tap("Popups/Rewards/Window/Body/OK");
    StepSeconds(1);
    Tap("SignInPanel/Window/Close");
    StepSeconds(0.5f);
  }

  /// The cards that the player's data has in the chosen deck, by position; "-" for an empty one.
  std::vector<std::string> Deck() {
    const auto cards = Ask<IUserData::Cards>(&IUserData::QueryCards);
    std::vector<std::string> deck(cards.capacity, "-");
    for (const UserCard& card : cards.cards) {
      for (const UserCard::Group& place : card.groups.value_or(std::vector<UserCard::Group>())) {
        if (place.groupID == cards.selectedGroupID && place.position >= 0 && place.position < cards.capacity)
          deck[place.position] = card.name;
      }
    }
    return deck;
  }

  /// Whether the boxes around two widgets, as drawn, share any point.
  bool Overlap(std::string_view one, std::string_view other) const {
    const auto box = [&](std::string_view path) {
      const std::array<glm::vec3, 4> corners = Find(path)->Get<engine::ui::RectTransform>()->worldCorners();
      glm::vec2 low(corners[0]), high(corners[0]);
      for (const glm::vec3& corner : corners) {
        low = glm::min(low, glm::vec2(corner));
        high = glm::max(high, glm::vec2(corner));
      }
      return std::pair(low, high);
    };
    const auto [low, high] = box(one);
    const auto [otherLow, otherHigh] = box(other);
    return glm::all(glm::lessThan(low, otherHigh)) && glm::all(glm::lessThan(otherLow, high));
  }

  /// Taps, then lets the answer of the player data arrive and the loading veil go.
  void TapAndSettle(std::string_view path) {
    Tap(path);
    Step(2);
    Await("the veil to lift", [&] { return !Find("Busy/Veil"); });
  }

  void ExpectAtTheLevels() {
    EXPECT_TRUE(Find("Play"));
    EXPECT_TRUE(Find("TasksButton"));
    EXPECT_FALSE(Find("Loadout"));
  }
};

TEST_F(Menus, TheCardPageTakesACardOutOfTheLoadoutAndPutsItBackDeckByDeck) {
  EnterLobby();
  const std::vector<std::string> deck = Deck();
  ASSERT_EQ(deck, (std::vector<std::string>{"Spread", "Blades", "Grenade"})) << "the shipped defaults";

  Open("CardsTab");
  EXPECT_FALSE(Find("Play")) << "the levels give way to the page";
  EXPECT_TRUE(Find("P3/Lock")) << "positions past the capacity are locked";
  EXPECT_EQ(TextAt("P0/Face/Name"), "Quill Fan");
  EXPECT_TRUE(Find("NoSpareCards")) << "every card is in the loadout";

  EXPECT_TRUE(Find("P1/New"));
  Open("P1");
  EXPECT_FALSE(Find("P1/New")) << "an opened card has been seen";
  EXPECT_EQ(TextAt("CardDetail/Window/Header/Title"), "Wing Blades");
  EXPECT_EQ(TextAt("Skill/Detail"), "Two blades circle you.");
  EXPECT_FALSE(Find("Equip"));
  TapAndSettle("Remove");
  EXPECT_FALSE(Find("CardDetail"));
  EXPECT_EQ(Deck(), (std::vector<std::string>{"Spread", "-", "Grenade"}));
  EXPECT_FALSE(Find("NoSpareCards"));

  Open("Tiles/Content/Tile");
  EXPECT_EQ(TextAt("CardDetail/Window/Header/Title"), "Wing Blades");
  EXPECT_TRUE(Find("Hints/Copies")) << "one copy is not enough for the next level";
  TapAndSettle("Equip");
  EXPECT_EQ(Deck(), (std::vector<std::string>{"Spread", "Blades", "Grenade"}));
  EXPECT_EQ(TextAt("P1/Face/Name"), "Wing Blades");
  EXPECT_TRUE(Find("NoSpareCards"));

  // Each deck keeps a loadout of its own.
  TapAndSettle("Deck2");
  EXPECT_TRUE(Find("Deck2/On"));
  Open("P2");
  TapAndSettle("Remove");
  EXPECT_EQ(Deck(), (std::vector<std::string>{"Spread", "Blades", "-"}));
  TapAndSettle("Deck1");
  EXPECT_EQ(Deck(), (std::vector<std::string>{"Spread", "Blades", "Grenade"}));
  EXPECT_EQ(TextAt("P2/Face/Name"), "Egg Bomb");

  Open("LevelsTab");
  ExpectAtTheLevels();
}

TEST_F(Menus, ACardIsNewUntilThePageThatShowedItClosesAndAFullLoadoutSaysWhyItTakesNoMore) {
  EnterLobby();
  // Enough of a card outside the loadout, and the gold, to level it up.
  UserDataMain::instance()->rules().rewards.ApplyRewards(
      {{"Gold", UserRewardType::Gold, 500}, {"Missile", UserRewardType::Card, 5}});
  Relaunch();
  EnterLobby();
  Open("CardsTab");
  EXPECT_TRUE(Find("P0/New"));
  ASSERT_TRUE(Find("Tiles/Content/Tile/New"));
  ASSERT_TRUE(Find("Tiles/Content/Tile/Red")) << "it can level up";
  EXPECT_FALSE(Overlap("Tiles/Content/Tile/Red", "Tiles/Content/Tile/New/Label")) << "the dot leaves the tag legible";

  Open("Tiles/Content/Tile");
  EXPECT_EQ(TextAt("CardDetail/Window/Header/Title"), "Spirit Hawks");
  EXPECT_FALSE(Find("Actions/Equip")->Get<engine::ui::Button>()->interactable()) << "three cards fill the loadout";
  EXPECT_EQ(TextAt("Actions/Equip/Full"), "The loadout is full.");
  Open("CardDetail/Window/Close");

  // Seen once, a card is new no more, on this visit's tiles as on the next.
  Open("LevelsTab");
  Open("CardsTab");
  EXPECT_FALSE(Find("P0/New"));
  EXPECT_FALSE(Find("P1/New"));
  EXPECT_FALSE(Find("Tiles/Content/Tile/New"));
  Relaunch();
  EnterLobby();
  Open("CardsTab");
  EXPECT_FALSE(Find("P2/New"));
}

TEST_F(Menus, AFullLoadoutTakesACardInPlaceOfOneThePlayerPicks) {
  EnterLobby();
  UserDataMain::instance()->rules().rewards.ApplyRewards({{"Missile", UserRewardType::Card, 1}});
  Relaunch();
  EnterLobby();
  Open("CardsTab");
  Open("Tiles/Content/Tile");
  EXPECT_EQ(TextAt("CardDetail/Window/Header/Title"), "Spirit Hawks");
  Open("Actions/Equip/Swap");
  EXPECT_FALSE(Find("CardDetail"));
  EXPECT_EQ(TextAt("CardSwap/Advice/Advice"), "Tap a card of the loadout to swap it out.");
  EXPECT_TRUE(Find("P0/Swap") && Find("P1/Swap") && Find("P2/Swap")) << "each card of the loadout is a place";
  EXPECT_FALSE(Find("P3/Swap")) << "a locked position is none";

  // A tap beside the loadout lets the card be.
  Open("CardSwap");
  EXPECT_FALSE(Find("CardSwap"));
  EXPECT_FALSE(Find("P1/Swap"));
  EXPECT_EQ(Deck(), (std::vector<std::string>{"Spread", "Blades", "Grenade"}));

  Open("Tiles/Content/Tile");
  Open("Actions/Equip/Swap");
  TapAndSettle("P1/Swap");
  Await("the swap", [&] { return Deck()[1] == "Missile"; });
  EXPECT_EQ(Deck(), (std::vector<std::string>{"Spread", "Missile", "Grenade"}));
  EXPECT_FALSE(Find("CardSwap"));
  EXPECT_FALSE(Find("P0/Swap"));
  EXPECT_EQ(TextAt("P1/Face/Name"), "Spirit Hawks");
  EXPECT_EQ(TextAt("Tiles/Content/Tile/Face/Name"), "Wing Blades") << "the card it replaced is back in the collection";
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

TEST_F(Menus, TheSidePanelsCollectATaskShowTheTrophiesAndSellEnergy) {
  EnterLobby();
  Open("TasksButton");
  EXPECT_EQ(TextAt("DayList/Content/Row/Name"), "Log in today");
  TapAndSettle("DayList/Content/Row/Collect");
  const auto day = Ask<IUserData::Actives>(&IUserData::QueryActives, UserActiveType::Day);
  ASSERT_FALSE(day.quests.empty());
  EXPECT_TRUE(day.quests.front().flag.Has(UserQuest::Flag::Collected));
  EXPECT_EQ(day.exp, 20);
  EXPECT_TRUE(Find("DayList/Content/Row/Done"));

  // The points open the first box below the list, and only that one.
  EXPECT_EQ(TextAt("DayChests/Points/Label"), "20");
  EXPECT_EQ(TextAt("DayChests/Row/Chest/Needs/Label"), "20");
  EXPECT_TRUE(Find("DayChests/Row/Chest/Open/Ready"));
  const int gold = lobby().gold();
  TapAndSettle("DayChests/Row/Chest/Open");
  EXPECT_TRUE(Find("DayChests/Row/Chest/Open/Opened"));
  EXPECT_EQ(TextAt("Popups/Rewards/Window/Body/Cells/Cell/Gold/Count/Text"), "100");
  StepSeconds(0.5f);
  Tap("Popups/Rewards/Window/Body/OK");
  Await("the coins to land", [&] { return lobby().gold() == gold + 100; });
  const auto boxes = Ask<IUserData::Actives>(&IUserData::QueryActives, UserActiveType::Day);
  ASSERT_FALSE(boxes.actives.empty());
  EXPECT_TRUE(boxes.actives.front().flag.Has(UserActive::Flag::Collected));
  EXPECT_FALSE(boxes.actives[1].flag.Has(UserActive::Flag::Collected));
  Open("ThisWeek");
  EXPECT_EQ(TextAt("WeekList/Content/Row/Name"), "Spend 80 energy");
  Tap("TasksPanel/Window/Close");
  Step(2);
  ExpectAtTheLevels();

  Open("TrophiesButton");
  EXPECT_EQ(TextAt("TrophyList/Content/Row/Name"), "Pathfinder");
  EXPECT_EQ(TextAt("TrophyList/Content/Row/Reward/Label"), "50");
  Tap("TrophiesPanel/Window/Close");
  Step(2);

  UserDataMain::instance()->rules().rewards.ApplyRewards({{"Diamond", UserRewardType::Diamond, 30}});
  const int energy = lobby().energy();
  Open("EnergyButton");
  EXPECT_EQ(TextAt("Offers/Diamond/Buy/Price"), "30");
  EXPECT_EQ(TextAt("Offers/Diamond/Left/Count"), "100");
  TapAndSettle("Offers/Diamond/Buy");
  EXPECT_EQ(TextAt("EnergyCheck/Window/Body/Choices/Pay/Price"), "30") << "the diamonds' price is asked first";
  EXPECT_EQ(lobby().energy(), energy);
  TapAndSettle("EnergyCheck/Window/Body/Choices/Pay");
  EXPECT_FALSE(Find("EnergyCheck"));
  EXPECT_EQ(lobby().energy(), energy + 15);
  EXPECT_EQ(TextAt("Purse/Energy/Label"), std::to_string(energy + 15));
  TapAndSettle("Offers/Diamond/Buy");
  TapAndSettle("EnergyCheck/Window/Body/Choices/Pay");
  EXPECT_EQ(lobby().energy(), energy + 15) << "the diamonds are spent";
  Tap("EnergyPanel/Window/Close");
  Step(2);
  ExpectAtTheLevels();
}

TEST_F(Menus, TheSignInGivesTodaysGiftOnceThroughTheRewardPopup) {
  EnterLobby();
  const int gold = lobby().gold();
  Open("SignInButton");
  EXPECT_EQ(TextAt("Days/Content/Day/Name"), "Day 1");
  EXPECT_EQ(TextAt("Days/Content/Day/Reward/Label"), "200");
  EXPECT_TRUE(Find("Days/Content/Day/Collect"));
  EXPECT_TRUE(Find("Days/Content/LastDay")) << "the seventh day has a row of its own";
  TapAndSettle("Days/Content/Day/Collect");
  EXPECT_TRUE(Find("Days/Content/Day/Done"));
  EXPECT_FALSE(Find("Days/Content/Day/Collect"));

  // The gift flies to the purse as the popup closes, and only then does the lobby show it.
  EXPECT_EQ(TextAt("Popups/Rewards/Window/Body/Cells/Cell/Gold/Count/Text"), "200");
  StepSeconds(0.5f);
  Tap("Popups/Rewards/Window/Body/OK");
  Await("the coins to land", [&] { return lobby().gold() == gold + 200; });
  EXPECT_EQ(TextAt("Purse/Gold/Label"), std::to_string(gold + 200));
  const auto week = Ask<IUserData::SignIn>(&IUserData::QuerySignIn);
  ASSERT_FALSE(week.actives.empty());
  EXPECT_TRUE(week.actives.front().flag.Has(UserActive::Flag::Collected));

  Tap("SignInPanel/Window/Close");
  Step(2);
  ExpectAtTheLevels();
}

/// The row of a task list whose name is this.
engine::SceneObject* TaskRow(test::Game& game, std::string_view list, std::string_view name) {
  for (engine::SceneObject& row : game.Find(list)->children()) {
    const engine::SceneObject* label = row.activeSelf() ? row.Find("Name") : nullptr;
    if (label && label->Get<engine::ui::Text>()->text() == name) return &row;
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
  TapAndSettle("DayChests/Row/Chest/Open");
  StepSeconds(0.5f);
  Tap("Popups/Rewards/Window/Body/OK");
  StepSeconds(1);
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
  StepSeconds(0.5f);
  Tap("Popups/Rewards/Window/Body/OK");
  StepSeconds(1);
  Tap("TravelPanel/Window/Close");
  StepSeconds(0.5f);
  Open("TasksButton");
  engine::SceneObject* home = TaskRow(*this, "DayList/Content", "Collect travel");
  ASSERT_TRUE(home);
  EXPECT_FALSE(home->Find("Collect")->activeInHierarchy());
  Tap("TasksPanel/Window/Close");
  StepSeconds(0.5f);

  PassHours(1);
  Open("TravelButton");
  TapAndSettle("TravelPanel/Window/Body/Collect");
  StepSeconds(0.5f);
  Tap("Popups/Rewards/Window/Body/OK");
  StepSeconds(1);
  Tap("TravelPanel/Window/Close");
  StepSeconds(0.5f);
  Open("TasksButton");
  home = TaskRow(*this, "DayList/Content", "Collect travel");
  ASSERT_TRUE(home->Find("Collect")->activeInHierarchy());
  finger().Tap(*home->Find("Collect"));
  Step(2);
  Await("the veil to lift", [&] { return !Find("Busy/Veil"); });
  EXPECT_TRUE(home->Find("Done")->activeInHierarchy()) << "the first tap collects";
  Tap("TasksPanel/Window/Close");
  StepSeconds(0.5f);

  // Nothing of the pass is reached yet: its Collect cannot act, and looks it.
  Open("PassButton");
  EXPECT_FALSE(Find("PassPage/Buttons/Collect")->Get<engine::ui::Button>()->interactable());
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
  EXPECT_TRUE(gold->Find("Collect")->activeInHierarchy());
  finger().Tap(*gold->Find("Collect"));
  Step(2);
  Await("the veil to lift", [&] { return !Find("Busy/Veil"); });
  EXPECT_TRUE(gold->Find("Done")->activeInHierarchy());
}

TEST_F(Menus, TasksSayWhatToDoAndTheWeeksPointsReachItsChests) {
  EnterLobby();
  Open("TasksButton");
  EXPECT_TRUE(TaskRow(*this, "DayList/Content", "Spend 10 energy"));
  EXPECT_TRUE(TaskRow(*this, "DayList/Content", "Earn 200 gold"));
  TapAndSettle("DayList/Content/Row/Collect");
  Open("ThisWeek");
  EXPECT_EQ(TextAt("WeekChests/Points/Label"), "20") << "the day's points count in the week at once";
  int points = 0;
  for (engine::SceneObject& row : Find("WeekList/Content")->children()) {
    if (row.activeSelf()) points += std::stoi(row.Find("Reward/Label")->Get<engine::ui::Text>()->text());
  }
  EXPECT_GE(points, 200) << "the week's own tasks open its first chest";
  EXPECT_GE(points + 7 * 100, 500) << "and with the days' points its last";
}

}  // namespace
}  // namespace Kestrova
