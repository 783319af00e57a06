#include "engine/ui/Canvas.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

/// The largest change of colour from one pixel to the next along a row, from x0 up to x1.
float LargestStep(const test::Screenshot& frame, int y, int x0, int x1) {
  float largest = 0;
  for (int x = x0; x < x1; ++x) {
    const engine::Color a = frame.At(x, y), b = frame.At(x + 1, y);
    largest = std::max(largest, std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b));
  }
  return largest;
}

// On a screen wider than the design's, the page widens her sky; her picture and the sun behind her widen with it.
TEST(HeroPage, HerSunFadesIntoHerSkyOnEveryScreen) {
  for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(768, 1024)}) {
    test::Game game({.size = size});
    game.EnterLobby();
    game.Open("HeroTab");
    const engine::Rect sky = test::ScreenRectOf(*game.Find("Showcase/Sky"));
    const test::Screenshot frame = game.Capture();
    // Along the middle of the sky, from its left edge to just short of her.
    const int y = static_cast<int>(sky.center().y), left = static_cast<int>(sky.min.x) + 4;
    EXPECT_LT(LargestStep(frame, y, left, static_cast<int>(sky.center().x) - 60), 0.05f) << size.x << " x " << size.y;
  }
}

bool IsGreen(const engine::Color& color) {
  return color.g > 0.5f && color.g > color.r + 0.2f && color.g > color.b + 0.2f;
}

// The energy icon stands in the line as wide as it is, and the line's last words, its link, end where its box does.
TEST(EnergyWarning, TheLineThatSaysSheIsOutOfEnergyFitsItsWordsAndIconInItsBox) {
  test::Game game;
  game.EnterLobby();
  game.SpendTheEnergy();
  game.StepSeconds(1);
  const engine::Rect box = test::ScreenRectOf(*game.Find("Tired"));
  const test::Screenshot frame = game.Capture();
  const auto greenBetween = [&](int x0, int x1) {
    int count = 0;
    for (int y = static_cast<int>(box.min.y); y < box.max.y; ++y) {
      for (int x = x0; x < x1; ++x) count += IsGreen(frame.At(x, y));
    }
    return count;
  };
  EXPECT_GT(greenBetween(static_cast<int>(box.center().x), static_cast<int>(box.max.x)), 0) << "the link is green";
  EXPECT_EQ(greenBetween(static_cast<int>(box.max.x) + 1, static_cast<int>(box.max.x) + 40), 0);
}

// The first lesson says to tap a card; a prompt to go and play would cover it and say the opposite.
TEST(Cards, NoIdlePromptCoversTheFirstLessonUntilItIsFollowed) {
  test::Game game;
  game.EnterLobby();
  game.Open("CardsTab");
  game.StepSeconds(31);
  EXPECT_FALSE(game.Find("IdlePrompt"));
  EXPECT_EQ(game.TextAt("CardLesson/Advice"), "Tap a card to see what it does and how it grows.");

  game.Open("P0");
  game.Open("CardDetail/Window/Close");
  game.StepSeconds(31);
  EXPECT_EQ(game.TextAt("IdlePrompt/Advice"), "Your cards are ready. Take them into a level!");
}

}  // namespace
}  // namespace Kestrova
