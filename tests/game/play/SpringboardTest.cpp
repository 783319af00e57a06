#include "battle-extensions/hud/MiniUIBouncerShow.h"
#include "engine/ecs/Transforms.h"
#include "engine/storage/Preferences.h"
#include "tests/support/game/Bot.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

using engine::SceneObject;

/// The super weapons' springboards as the player meets them: drums on the field that glow while her charm's weapon has
/// the rage it needs.
struct Springboards : testing::Test, test::Game {
  glm::vec3 HeroAt() const { return world().Get<const ecs::LocalTransform>(hero()).position; }

  std::vector<SceneObject*> Boards() const {
    std::vector<SceneObject*> boards;
    for (MiniUIBouncerShowControl* control : All<MiniUIBouncerShowControl>()) {
      if (control->object().activeInHierarchy() && !IsShown(control->object().Find("Burst"))) {
        boards.push_back(&control->object());
      }
    }
    return boards;
  }
  SceneObject* GlowingBoard() const {
    for (SceneObject* board : Boards()) {
      if (IsShown(board->Find("Glow"))) return board;
    }
    return nullptr;
  }
  /// The marker over the super weapons' springboards, when it is shown.
  SceneObject* WeaponMarker() const {
    for (MiniUIBouncerShowStyle* marker : All<MiniUIBouncerShowStyle>()) {
      if (marker->object().name() == "Weapon" && marker->object().activeInHierarchy()) return &marker->object();
    }
    return nullptr;
  }

  static bool IsShown(const SceneObject* object) { return object && object->activeInHierarchy(); }
};

TEST_F(Springboards, ALitOneRunsHerWeaponWhichLiftsHerAndBringsHerDownAgain) {
  EnterLevel(2);
  test::Bot bot(*this);
  bot.Play(120, [&] { return GlowingBoard() != nullptr; });
  engine::Handle<SceneObject> board = GlowingBoard();
  ASSERT_TRUE(board) << "her shots earn the rage of her default charm's weapon";
  const std::size_t laid = Boards().size();

  const glm::vec3 spot = board->transform().position();
  Await("her touch", [&] {
    const glm::vec3 way = spot - HeroAt();
    Steer({way.x, way.z});
    return IsShown(board->Find("Burst"));
  });
  Steer({});
  EXPECT_EQ(Boards().size(), laid - 1) << "it is used up";

  float highest = 0;
  bot.Play(8, [&] {
    highest = std::max(highest, HeroAt().y);
    return false;
  });
  EXPECT_GT(highest, 3.5f) << "she flies while the weapon runs, higher than she jumps";
  bot.Play(5, [&] { return HeroAt().y < 0.1f; });
  highest = 0;
  bot.Play(3, [&] {
    highest = std::max(highest, HeroAt().y);
    return false;
  });
  EXPECT_LT(highest, 2.5f) << "once the weapon is over, she only jumps";

  bot.Play(25, [&] { return Boards().size() == laid; });
  EXPECT_EQ(Boards().size(), laid) << "a used springboard comes back elsewhere";
}

TEST_F(Springboards, TheFirstOneToLightUpPointsOutTheNearestForTheRestOfTheRunAndOnlyOnce) {
  Await("the springboards", [&] { return Boards().size() == 2; });
  StepSeconds(1);
  EXPECT_FALSE(WeaponMarker()) << "the guide level's hero has no charm yet, so no springboard lights up";

  EnterLevel(2);
  test::Bot bot(*this);
  bot.Play(120, [&] { return GlowingBoard() != nullptr; });
  ASSERT_TRUE(GlowingBoard());
  StepSeconds(0.2f);
  ASSERT_TRUE(WeaponMarker());
  const auto nearest = std::ranges::min(
      Boards(), {}, [&](SceneObject* board) { return glm::distance(board->transform().position(), HeroAt()); });
  const glm::vec3 above = nearest->transform().position() + glm::vec3(0, 1.6f, 0);
  EXPECT_LT(glm::distance(WeaponMarker()->transform().position(), above), 0.05f);
  EXPECT_EQ(engine::Get<engine::Preferences>().GetInt("MINI_GUIDE_SUPERWEAPON", 0), 1);

  EnterLevel(2);
  test::Bot(*this).Play(120, [&] { return GlowingBoard() != nullptr; });
  ASSERT_TRUE(GlowingBoard());
  StepSeconds(0.2f);
  EXPECT_FALSE(WeaponMarker()) << "the guide has been seen on this device";
}

}  // namespace
}  // namespace Kestrova
