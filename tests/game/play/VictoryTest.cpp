#include <gtest/gtest.h>

#include <glm/gtx/vector_angle.hpp>

#include "tests/support/game/Bot.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

/// The camera of a frame, as the battle's world-space canvas shows it: that canvas is drawn facing along the
/// camera's view, at a fixed distance in front of it.
struct View {
  static constexpr float kCanvasDistance = 9;

  explicit View(const test::Frame& frame) {
    for (const test::Drawn& drawn : frame.draws) {
      const glm::vec3 along = glm::vec3(drawn.model[2]);
      if (drawn.material != "ui/material" || !(glm::length(along) > 0)) continue;
      forward = glm::normalize(along);
      position = drawn.position() - forward * kCanvasDistance;
    }
    // Where her body is drawn, which her hop for joy lifts.
    for (const test::Drawn& drawn : frame.Of("hero/meshes/body")) hero = drawn.position();
  }

  /// Degrees about +Y from +Z, and below the horizon.
  float heading() const { return glm::degrees(std::atan2(forward.x, forward.z)); }
  float pitch() const { return glm::degrees(std::asin(-forward.y)); }
  /// How far off the middle of the view a point is, in degrees.
  float AngleTo(glm::vec3 point) const { return glm::degrees(glm::angle(forward, glm::normalize(point - position))); }

  glm::vec3 forward;
  glm::vec3 position;
  glm::vec3 hero;
};

float Turn(float from, float to) { return std::remainder(to - from, 360.f); }

TEST(Victory, CirclesHerFromWhereTheBattlesCameraStoodAndSinksToItsLowestPitch) {
  test::Game game;
  test::Bot(game).Play(900, [&] { return game.IsAt("crown"); });
  std::optional<View> battle;
  while (!game.Find("Victory")) battle.emplace(game.Look());
  ASSERT_TRUE(battle);

  // She hops for joy, but the camera keeps to where she stood.
  const glm::vec3 stood = battle->hero;
  std::vector<View> views{View(game.Look())};
  EXPECT_LT(std::abs(Turn(battle->heading(), views[0].heading())), 2) << "the view does not jump";
  EXPECT_NEAR(views[0].pitch(), battle->pitch(), 0.5f);
  EXPECT_NEAR(glm::distance(views[0].position, battle->position), 0, 1);
  for (int frame = 1; frame < 150; ++frame) views.push_back(View(game.Look()));

  float turned = 0;
  for (std::size_t i = 1; i < views.size(); ++i) {
    const float step = Turn(views[i - 1].heading(), views[i].heading());
    EXPECT_GT(step, 1) << "it circles her one way, at its pace of degrees in each frame: " << i;
    turned += step;
    EXPECT_LT(views[i].AngleTo(stood), 1) << "she stays in the middle of the view: " << i;
    EXPECT_NEAR(glm::distance(views[i].position, stood), glm::distance(views[0].position, stood), 0.1f)
        << "the victory is paused, and so is its distance: " << i;
  }
  EXPECT_GT(turned, 200);
  EXPECT_NEAR(views[70].pitch(), 40, 0.5f) << "it sinks to its limit";
  EXPECT_NEAR(views.back().pitch(), 40, 0.5f) << "and stays there";
}

}  // namespace
}  // namespace Kestrova
