#include <optional>

#include "tests/support/game/Bot.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

/// Her flight as the camera shows it, from a springboard of the canyon.
struct Flight : testing::Test, test::Game {
  static std::optional<glm::vec3> First(const test::Frame& frame, std::string_view mesh) {
    const std::vector<test::Drawn> draws = frame.Of(mesh);
    return draws.empty() ? std::nullopt : std::optional(draws.front().position());
  }
  static float Across(glm::vec3 from, glm::vec3 to) { return glm::length(glm::vec2(to.x - from.x, to.z - from.z)); }

  /// The shadow drawn right under a point.
  static std::optional<glm::vec3> ShadowUnder(const test::Frame& frame, glm::vec3 above) {
    for (const test::Drawn& drawn : frame.Of("enemies/parts/shadow")) {
      if (Across(above, drawn.position()) < 0.05f) return drawn.position();
    }
    return std::nullopt;
  }

  /// Her speed across the ground, in metres a second, and her height, as she is steered that way for a while.
  std::pair<float, float> SpeedOver(glm::vec2 direction, int frames) {
    Steer(direction);
    Step(5);
    const glm::vec3 from = *First(Look(), "hero/meshes/body");
    glm::vec3 to = from;
    for (int frame = 0; frame < frames; ++frame) to = *First(Look(), "hero/meshes/body");
    Steer({});
    return {Across(from, to) / (frames * test::TestEngine::kFrame), to.y};
  }

  /// In the canyon, plays until a springboard glows, and runs her onto it.
  void TakeOff() {
    test::Bot bot(*this);
    std::optional<glm::vec3> board;
    for (int second = 0; second < 120 && !board; ++second) {
      bot.Play(1);
      board = First(Look(), "battle/meshes/glow");
    }
    ASSERT_TRUE(board) << "her shots earn the rage of her charm's weapon";
    for (int frame = 0; frame < 500; ++frame) {
      const test::Frame seen = Look();
      const auto glow = First(seen, "battle/meshes/glow");
      if (!glow) break;
      const glm::vec3 way = *glow - *First(seen, "hero/meshes/body");
      Steer({way.x, way.z});
    }
    Steer({});
    ASSERT_FALSE(First(Look(), "battle/meshes/glow")) << "she has run onto it";
  }
};

TEST_F(Flight, HerShadowStaysOnTheGroundWhileSheFlies) {
  EnterLevel(2);
  TakeOff();
  float highest = 0, shadowThen = 0, groundShadow = 0;
  for (int frame = 0; frame < 200; ++frame) {
    const test::Frame seen = Look();
    const glm::vec3 body = *First(seen, "hero/meshes/body");
    const auto shadow = ShadowUnder(seen, body);
    ASSERT_TRUE(shadow);
    if (frame == 0) groundShadow = shadow->y;
    if (body.y > highest) highest = body.y, shadowThen = shadow->y;
  }
  EXPECT_GT(highest, groundShadow + 3) << "she flies";
  EXPECT_NEAR(shadowThen, groundShadow, 0.05f) << "at the top of her flight, her shadow is where it was";
}

TEST_F(Flight, SheSteersSlowerWhileSheHangsThanOnHerWayUp) {
  EnterLevel(2);
  TakeOff();
  // On her way up she keeps her speed from the ground; from the top on, the air slows her. In the air she keeps her
  // way until she is steered otherwise, so she is turned back at the top.
  const auto height = [&] { return First(Look(), "hero/meshes/body")->y; };
  for (int frame = 0; frame < 100 && height() < 0.5f; ++frame) {
  }
  const float rising = SpeedOver({1, 0}, 6).first;
  float previous = 0, top = 0;
  for (int frame = 0; frame < 100 && (top = height()) >= previous; ++frame) previous = top;
  ASSERT_GT(top, 2) << "she hangs";
  const auto [hanging, high] = SpeedOver({-1, 0}, 40);
  ASSERT_GT(high, 1) << "still up";
  EXPECT_LT(hanging, rising * 0.7f) << "rising at " << rising;
  EXPECT_GT(hanging, rising * 0.4f) << "rising at " << rising;
}

}  // namespace
}  // namespace Kestrova
