#include <string>

#include "engine/core/Text.h"
#include "tests/support/game/Bot.h"
#include "tests/support/game/Game.h"
#include "tests/support/ui/Finger.h"

namespace Kestrova {
namespace {

struct ComboMeter : testing::Test, test::Game {
  int Kills() const { return engine::TryParse<int>(TextAt("Kills/Label")).value_or(0); }

  /// The meter's backdrop, in the margin left of its rung's text.
  engine::Color Backdrop() {
    engine::SceneObject& kills = *Find("Gauges/Combo/Kills");
    engine::SceneObject& time = *Find("Gauges/Combo/Time");
    // The two bars' middles lie 24 units apart, and the rung's text starts 16 units in from the meter's left edge.
    const float unit = (test::CenterOf(kills).y - test::CenterOf(time).y) / 24;
    const glm::vec2 at{test::CenterOf(*Find("Gauges/Combo")).x - 112 * unit,
                       test::CenterOf(*Find("Gauges/Combo/Rung")).y};
    return Capture().At(static_cast<int>(at.x), static_cast<int>(at.y));
  }
};

TEST_F(ComboMeter, ItsBackdropWarmsAsTheStagesKillsMountAndStartsOverWithTheNextStage) {
  EnterLevel(2);
  Await("the first stage", [&] { return IsAt("play1") && Find("Gauges/Combo/Rung"); });
  const engine::Color first = Backdrop();
  test::Bot bot(*this);
  bot.Play(120, [&] { return Kills() >= 60; });
  ASSERT_GE(Kills(), 60);
  const engine::Color warm = Backdrop();
  EXPECT_GT(warm.b, first.b + 0.08f) << "from " << first.r << " " << first.g << " " << first.b;

  bot.Play(200, [&] { return IsAt("play2") && Find("Gauges/Combo/Rung"); });
  ASSERT_TRUE(IsAt("play2"));
  const engine::Color next = Backdrop();
  EXPECT_LT(next.b, warm.b - 0.08f) << "a new stage starts with no kills";
}

}  // namespace
}  // namespace Kestrova
