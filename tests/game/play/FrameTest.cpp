/*
 * Drives the game by finger and by steps of its clock, then judges the screens around the battle
 * by what they show: widget rectangles, texts, drawn meshes and pixels. Every test starts games of
 * its own, so nothing carries over between them. Screen positions are in pixels from the lower
 * left corner, so max.y is a widget's top edge. Several tests first check that a thing is absent,
 * so that finding it later proves that the tap or the wait brought it.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/game/Bot.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

using engine::SceneObject;

TEST(Screens, KeepClearOfANotchOnATallPhone) {
  constexpr float kNotch = 2300;
  test::Game game({.size = {1080, 2400}, .safeArea = engine::Rect{{0, 0}, {1080, kNotch}}});
  EXPECT_LE(test::ScreenRectOf(*game.Find("PauseButton")).max.y, kNotch);
  EXPECT_LE(test::ScreenRectOf(*game.Find("Gauges/Top")).max.y, kNotch);
  game.EnterLobby();
  EXPECT_LE(test::ScreenRectOf(*game.Find("Safe/Purse")).max.y, kNotch);
  // The upper bound alone would also pass for a purse far down the screen; its top must lie
  // between 2100 and 2300.
  EXPECT_GT(test::ScreenRectOf(*game.Find("Safe/Purse")).max.y, kNotch - 200) << "and hang from it";
}

TEST(Screens, BoxTheBattleOnATabletAndFillATallPhone) {
  const struct {
    glm::ivec2 size;
    bool isBoxed;
  } cases[] = {{{768, 1024}, true}, {{1080, 2400}, false}, {{540, 960}, false}};
  for (const auto& c : cases) {
    test::Game game({.size = c.size});
    const test::Screenshot frame = game.Capture();
    const auto black = test::Shows("#000000");
    // Two pixels in from the left edge at half height lies in a side bar if there is one. At 768 x
    // 1024 it must be black, at 540 x 960 it must not.
    EXPECT_EQ(black.Matches(frame.At(2, c.size.y / 2)), c.isBoxed) << c.size.x << " x " << c.size.y;
    EXPECT_FALSE(black.Matches(frame.center()));
  }
}

TEST(DebugPanel, ShowsOnlyWhenAskedForAndStartsTheLevelOverAtAPickedStage) {
  {
    // The block ends this game before the one with the panel starts.
    test::Game game;
    EXPECT_FALSE(game.Find("Debug/Panel"));
  }
  test::Game game({.withDebugPanel = true});
  game.EnterLevel(2);
  // Half a second past the full one keeps the clock's reading away from the moment it changes.
  game.StepSeconds(2.5f);
  EXPECT_EQ(game.TextAt("Debug/Panel/Clock"), "00:00:02");
  EXPECT_FALSE(game.IsAt("play3"));

  game.finger().Tap(*game.FindReading("Debug/Panel/Stage", "Stage 3"));
  game.Await("the third stage", [&] { return game.IsAt("play3"); });
  EXPECT_FALSE(game.IsAt("play1"));
}

TEST(DebugPanel, TimesARunTriedAgainFromNought) {
  test::Game game({.withDebugPanel = true});
  game.EnterLevel(2);
  ASSERT_EQ(test::Bot(game, 1, test::Bot::Style::StandStill).Play().end, test::Outcome::End::Lost);
  // The clock must have run before the restart, or the last check would not show that it was set
  // back.
  ASSERT_NE(game.TextAt("Debug/Panel/Clock"), "00:00:00");
  game.Tap("Defeat/Window/Body/Restart");
  game.StepSeconds(2.5f);
  EXPECT_EQ(game.TextAt("Debug/Panel/Clock"), "00:00:02");
}

TEST(DebugPanel, OffersOnlyTheStagesOfTheLevelItRuns) {
  test::Game game({.withDebugPanel = true});
  game.EnterLevel(1);
  EXPECT_TRUE(game.FindReading("Debug/Panel/Stage", "Stage 2"));
  EXPECT_FALSE(game.FindReading("Debug/Panel/Stage", "Stage 3")) << "the glade has two stages";
}

TEST(Settings, SayWhatEachIsForUntilSomethingElseIsTouched) {
  test::Game game;
  game.EnterLobby();
  game.Open("OpenSettings");
  EXPECT_FALSE(game.Find("Sound/Help/Tip"));
  game.Tap("Sound/Help");
  EXPECT_EQ(game.TextAt("Sound/Help/Tip/Text"), "Music and the sounds of battle.");
  game.Tap("Vibration/Help");
  EXPECT_FALSE(game.Find("Sound/Help/Tip"));
  EXPECT_TRUE(game.Find("Vibration/Help/Tip"));
  game.Tap("Vibration/Switch");
  EXPECT_FALSE(game.Find("Vibration/Help/Tip"));
}

TEST(EnergyWarning, ShowsItsIconAndLinksToTheEnergyShop) {
  test::Game game;
  game.EnterLobby();
  game.SpendTheEnergy();
  SceneObject& tired = *game.Find("Tired");
  const auto* icon = tired.GetInChildren<ui::Image>();
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->sprite(), game.Find("Purse/Energy/Icon")->Get<ui::Image>()->sprite());

  EXPECT_FALSE(game.Find("EnergyPanel/Window"));
  // The link ends the line.
  game.StepSeconds(1);
  const engine::Rect shown = test::ScreenRectOf(tired);
  game.finger().Tap({shown.max.x - shown.size().x * 0.03f, shown.center().y});
  game.StepSeconds(0.5f);
  EXPECT_TRUE(game.Find("EnergyPanel/Window"));
}

TEST(Victory, OpensOnceSheHasHoppedForJoyAndBringsItsRowsInTurn) {
  test::Game game;
  const auto height = [&] { return test::HeroIn(game.Look()).value().y; };
  const float ground = height();
  game.ClearStage("play1");
  game.ClearStage("play2");
  game.Await("the victory", [&] { return game.Find("Victory"); });
  // Each height() looks at a new frame, which is what moves the game on in this loop until the
  // window opens.
  float highest = ground;
  while (!game.Find("Victory/Window")) highest = std::max(highest, height());
  EXPECT_GT(highest, ground + 0.5f);
  EXPECT_NEAR(height(), ground, 1e-3f) << "she has landed";

  // Find's result is dereferenced, so a row must already exist while it cannot be tapped yet.
  const auto canTap = [&](std::string_view row) { return game.CanTap(*game.Find(row)); };
  EXPECT_FALSE(canTap("Prize/Chest"));
  game.Await("the chest", [&] { return canTap("Prize/Chest"); });
  EXPECT_FALSE(canTap("Body/Quit")) << "the last row comes last";
  game.Await("the last row", [&] { return canTap("Body/Quit"); });
}

/// How much neighbouring pixels differ beside the pause's window, where the battle shows: a blur lowers it.
float SharpnessOf(const test::Screenshot& frame) {
  // The sum runs over 36 pairs in each of 225 rows and is not averaged, so only captures of one
  // size compare. A pair that differs by 0.1 in each channel adds 0.3.
  float sum = 0;
  for (int y = 250; y < 700; y += 2) {
    for (int x = 0; x < 36; ++x) {
      const engine::Color a = frame.At(x, y), b = frame.At(x + 1, y);
      sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
  }
  return sum;
}

TEST(Pause, BlursTheBattleBehindItsWindow) {
  test::Game game;
  game.StepSeconds(2);
  const test::Screenshot playing = game.Capture();
  playing.Save("battle-halo");
  game.Open("PauseButton");
  const test::Screenshot paused = game.Capture();
  paused.Save("pause");
  EXPECT_LT(SharpnessOf(paused), SharpnessOf(playing) * 0.3f);
}

TEST(HeroPage, AnItemUnderTheFingerRaisesItsTipAboveItInsideTheBag) {
  test::Game game;
  game.EnterLobby();
  game.Open("HeroTab");
  SceneObject& plume = *game.Find("Items/Cell");
  game.finger().Press(test::CenterOf(plume));
  game.Step();
  ASSERT_TRUE(game.Find("ItemTip/Window"));
  EXPECT_EQ(game.TextAt("ItemTip/Window/Title"), "Plume");
  const engine::Rect tip = test::ScreenRectOf(*game.Find("ItemTip/Window")), cell = test::ScreenRectOf(plume);
  EXPECT_GT(tip.min.y, cell.center().y);
  EXPECT_NEAR(tip.min.x, cell.center().x, 1);
  EXPECT_LE(tip.max.x, test::ScreenRectOf(*game.Find("HeroPage/Bag")).max.x);
  // Until here the finger is held down, since the tip lasts only as long as the press.
  game.finger().Lift();
  EXPECT_FALSE(game.Find("ItemTip/Window"));
}

TEST(Diorama, AFingerOnItMakesItsFoesLungeAndWalkOn) {
  test::Game game;
  game.EnterLobby();
  // The frames of their skins' clips that the foes are drawn with.
  const auto frames = [&] {
    // The start frame tells which clip a foe plays, not how far it has got, so it stays the same
    // while the foe walks.
    std::vector<int> shown;
    for (const test::Drawn& foe : game.Look().IntoTexturesOf("enemies/meshes/")) {
      shown.push_back(foe.values.Get<int>("_AnimatedSkinStartFrame"));
    }
    return shown;
  };
  ASSERT_EQ(frames().size(), 2);
  const std::vector<int> walking = frames();

  game.Tap("View");
  game.Step(2);
  const std::vector<int> lunging = frames();
  ASSERT_EQ(lunging.size(), walking.size());
  // Foes are compared by their place in the draw order: walking at {0, 40} and then {80, 40} would
  // fail for the second, which did not lunge.
  for (std::size_t i = 0; i < walking.size(); ++i) EXPECT_NE(lunging[i], walking[i]) << i;
  game.StepSeconds(2);
  EXPECT_EQ(frames(), walking);
}

}  // namespace
}  // namespace Kestrova
