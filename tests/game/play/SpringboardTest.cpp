/*
 * Plays real levels and reads the springboards from the meshes drawn in a frame, matching drums,
 * glows, arrows and the hero by their positions. The bot plays until a wanted board shows, then
 * Walk steers her onto it, and the heights of her body tell a flight from a jump. Positions that
 * are compared with each other mostly come from one captured frame, since she and the field move
 * between frames.
 */
#include "engine/storage/Preferences.h"
#include "tests/support/game/Bot.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

/// The springboards as the player sees them on the field: drums that glow while her charm's weapon has the rage it
/// needs, green ones that throw her up, and the arrows over the nearest of each.
struct Springboards : testing::Test, test::Game {
  /// Where the hero's body is drawn.
  glm::vec3 HeroAt(const test::Frame& frame) const {
    const auto bodies = frame.Of("hero/meshes/body");
    if (bodies.empty()) throw engine::Error("the hero is not drawn");
    return bodies.front().position();
  }
  glm::vec3 HeroAt() { return HeroAt(Look()); }

  /// The drums of the super weapons' springboards.
  static std::vector<glm::vec3> Boards(const test::Frame& frame) {
    std::vector<glm::vec3> boards;
    for (const char* mesh : {"battle/meshes/sun", "battle/meshes/storm"}) {
      for (const test::Drawn& drawn : frame.Of(mesh)) boards.push_back(drawn.position());
    }
    return boards;
  }
  static std::optional<glm::vec3> GlowingBoard(const test::Frame& frame) {
    for (const glm::vec3& board : Boards(frame)) {
      for (const test::Drawn& glow : frame.Of("battle/meshes/glow")) {
        // A glow is a mesh of its own, so it belongs to a drum only if it is drawn at the same
        // spot, give or take 0.01.
        if (glm::distance(glow.position(), board) < 0.01f) return board;
      }
    }
    return std::nullopt;
  }
  /// Where an arrow of this mesh points down, when one is drawn.
  static std::optional<glm::vec3> ArrowAt(const test::Frame& frame, std::string_view mesh) {
    const auto arrows = frame.Of(mesh);
    if (arrows.empty()) return std::nullopt;
    return arrows.front().position();
  }
  /// The green springboard whose middle shows on the screen with room above it for its arrow; absent when there is
  /// none, or only its rim pokes in at an edge.
  static std::optional<glm::vec3> PadInView(const test::Frame& frame) {
    for (const test::Drawn& pad : frame.Of("battle/meshes/pad")) {
      const auto shows = [&](float height) {
        return pad.viewport.Contains(pad.ScreenOf(pad.position() + glm::vec3(0, height, 0)));
      };
      // Both the pad's middle and a point 2.1 above it must fall inside the viewport. That is the
      // greatest height at which IsOver accepts an arrow, so the arrow's place is on the screen
      // too.
      if (shows(0) && shows(2.1f)) return pad.position();
    }
    return std::nullopt;
  }
  /// Whether the arrow stands over the spot, at whatever height its bob has it.
  static bool IsOver(glm::vec3 arrow, glm::vec3 spot) {
    // Sideways offset and height are judged apart: an arrow 1.8 above the spot passes, one 2.2
    // above it fails, and so does one 0.1 to the side at any height.
    const float height = arrow.y - spot.y;
    return glm::distance(glm::vec2(arrow.x, arrow.z), glm::vec2(spot.x, spot.z)) < 0.05f && height > 1.55f &&
           height < 2.1f;
  }

  /// Steers her straight at a spot until the condition holds.
  void Walk(glm::vec3 spot, const std::function<bool(const test::Frame&)>& until) {
    for (int frame = 0; frame < 600; ++frame) {
      const test::Frame seen = Look();
      // The condition is tested before her position is needed, and steering is let go on success
      // and on giving up alike, so she doesn't run on into the next step of a test.
      if (until(seen)) return Steer({});
      // The way is worked out anew each round from where she is now drawn, and its height is
      // dropped, since she is steered over the ground only.
      const glm::vec3 way = spot - HeroAt(seen);
      Steer({way.x, way.z});
    }
    Steer({});
    throw engine::Error("she never got there");
  }
};

TEST_F(Springboards, ALitOneRunsHerWeaponWhichLiftsHerAndBringsHerDownAgain) {
  EnterLevel(2);
  test::Bot bot(*this);
  bot.Play(120, [&] { return GlowingBoard(Look()).has_value(); });
  const test::Frame lit = Look();
  const std::optional<glm::vec3> board = GlowingBoard(lit);
  ASSERT_TRUE(board) << "her shots earn the rage of her default charm's weapon";
  const float ground = HeroAt(lit).y;
  // Gives a predicate that holds its own copy of the spot, to pick out the drum drawn there from a
  // frame's boards.
  const auto isAt = [](glm::vec3 spot) { return [=](glm::vec3 drum) { return glm::distance(drum, spot) < 0.01f; }; };

  Walk(*board, [&](const test::Frame& frame) { return std::ranges::none_of(Boards(frame), isAt(*board)); });
  StepSeconds(1);
  EXPECT_TRUE(std::ranges::none_of(Boards(Look()), isAt(*board))) << "it is used up";

  float highest = 0;
  // The condition is never true, so it cuts no play short: it only samples her height to keep the
  // peak.
  bot.Play(6, [&] {
    highest = std::max(highest, HeroAt().y - ground);
    return false;
  });
  EXPECT_GT(highest, 3.5f) << "she flies while the weapon runs, higher than she jumps";
  // She must be down again before the peak is reset, or the end of her flight would count as a
  // jump.
  bot.Play(5, [&] { return HeroAt().y - ground < 0.1f; });
  highest = 0;
  bot.Play(1.5f, [&] {
    highest = std::max(highest, HeroAt().y - ground);
    return false;
  });
  EXPECT_LT(highest, 2.5f) << "once the weapon is over, she only jumps";

  bot.Play(40, [&] { return GlowingBoard(Look()).has_value(); });
  EXPECT_TRUE(GlowingBoard(Look())) << "a used springboard comes back";
}

TEST_F(Springboards, TheFirstOneToLightUpPointsOutTheNearestForTheRestOfTheRunAndOnlyOnce) {
  test::Bot(*this).Play(60, [&] { return !Boards(Look()).empty(); });
  ASSERT_FALSE(Boards(Look()).empty());
  StepSeconds(1);
  EXPECT_FALSE(ArrowAt(Look(), "battle/meshes/arrow")) << "the guide level's hero has no charm, so none lights up";

  EnterLevel(2);
  test::Bot bot(*this);
  bot.Play(120, [&] { return GlowingBoard(Look()).has_value(); });
  ASSERT_TRUE(GlowingBoard(Look()));
  bot.Play(20, [&] { return ArrowAt(Look(), "battle/meshes/arrow").has_value(); });
  // Arrow, hero and boards are all read from this one frame, so that the distances below fit
  // together.
  const test::Frame frame = Look();
  const std::optional<glm::vec3> arrow = ArrowAt(frame, "battle/meshes/arrow");
  ASSERT_TRUE(arrow) << "an arrow comes on over the weapons' springboards";
  const glm::vec3 hero = HeroAt(frame);
  const std::vector<glm::vec3> boards = Boards(frame);
  const auto under = std::ranges::find_if(boards, [&](glm::vec3 board) { return IsOver(*arrow, board); });
  ASSERT_NE(under, boards.end());
  for (const glm::vec3& board : boards) {
    // The 0.01 is slack for rounding: with the marked board 12 away, another at 11.995 passes and
    // one at 11.98 fails.
    EXPECT_GE(glm::distance(board, hero) + 0.01f, glm::distance(*under, hero)) << "it points at the nearest";
  }
  // The default of 0 makes an unwritten preference fail here. The second run below relies on this
  // mark outlasting the level.
  EXPECT_EQ(engine::Get<engine::Preferences>().GetInt("MINI_GUIDE_SUPERWEAPON", 0), 1);

  EnterLevel(2);
  test::Bot(*this).Play(120, [&] { return GlowingBoard(Look()).has_value(); });
  ASSERT_TRUE(GlowingBoard(Look()));
  StepSeconds(0.2f);
  EXPECT_FALSE(ArrowAt(Look(), "battle/meshes/arrow")) << "the guide has been seen on this device";
}

TEST_F(Springboards, AGreenOneInViewHasAnArrowAndThrowsHerUp) {
  EnterLevel(2);
  test::Bot bot(*this);
  bot.Play(60, [&] { return PadInView(Look()).has_value(); });
  StepSeconds(0.2f);
  const test::Frame seen = Look();
  const auto pads = seen.Of("battle/meshes/pad");
  ASSERT_EQ(pads.size(), 1u) << "one at a time";
  const glm::vec3 pad = pads.front().position();
  const std::optional<glm::vec3> arrow = ArrowAt(seen, "battle/meshes/greenarrow");
  ASSERT_TRUE(arrow) << "it switches its arrow on";
  EXPECT_TRUE(IsOver(*arrow, pad));
  const float ground = HeroAt(seen).y;

  // Waits until no pad is drawn at all, which means that hers is used up only because a single one
  // was counted above.
  Walk(pad, [&](const test::Frame& frame) { return frame.Of("battle/meshes/pad").empty(); });
  EXPECT_FALSE(ArrowAt(Look(), "battle/meshes/greenarrow")) << "with none left, its arrow goes";
  float highest = 0;
  bot.Play(3, [&] {
    highest = std::max(highest, HeroAt().y - ground);
    return false;
  });
  EXPECT_GT(highest, 3.5f) << "she flies for a while, higher than she jumps";

  // A pad that merely pokes in at an edge doesn't end the wait, so the arrow is looked for only
  // where it has room to show.
  bot.Play(40, [&] { return PadInView(Look()).has_value(); });
  const test::Frame later = Look();
  const std::optional<glm::vec3> next = PadInView(later);
  ASSERT_TRUE(next) << "a new one comes";
  const std::optional<glm::vec3> nextArrow = ArrowAt(later, "battle/meshes/greenarrow");
  ASSERT_TRUE(nextArrow);
  EXPECT_TRUE(IsOver(*nextArrow, *next)) << "with its arrow";
}

}  // namespace
}  // namespace Kestrova
